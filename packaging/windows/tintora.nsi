; TINTORA's installer for Windows, 64-bit: for the current user alone, without administrator
; rights, into %LOCALAPPDATA%\Programs\TINTORA, with a Start-menu entry, the folder on the user's
; PATH (so that "tintora" is a command in cmd and PowerShell), and an uninstaller that the system
; lists among the installed programs. In Russian on a Russian Windows, else in English. /S installs
; and uninstalls silently. package.sh makes it: STAGE is the folder cmake --install made, FILES
; the list of its files to remove again, ICON the program's icon, VERSION and OUTFILE what they
; say.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true
ManifestDPIAwareness "PerMonitorV2,System"

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "StrFunc.nsh"
!include "WinMessages.nsh"
${StrStr}
${UnStrRep}

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\TINTORA"
!define ENVIRONMENT_KEY "Environment"
; The exit status of a silent run that found TINTORA running.
!define RUNNING_STATUS 2

Name "TINTORA"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\TINTORA"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\tintora.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The first is the one for a Windows in any other language.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Russian"

LangString RUNNING ${LANG_ENGLISH} "TINTORA is running. Close it to go on?"
LangString RUNNING ${LANG_RUSSIAN} "TINTORA запущена. Закрыть её и продолжить?"
LangString STILL_RUNNING ${LANG_ENGLISH} "TINTORA is still running. Close it, then retry."
LangString STILL_RUNNING ${LANG_RUSSIAN} "TINTORA всё ещё запущена. Закройте её и повторите."
LangString RUNNING_SILENT ${LANG_ENGLISH} "TINTORA is running in $INSTDIR: close it first."
LangString RUNNING_SILENT ${LANG_RUSSIAN} "TINTORA запущена в $INSTDIR: сначала закройте её."
LangString PATH_TOO_LONG ${LANG_ENGLISH} "The PATH is too long to add $INSTDIR to it."
LangString PATH_TOO_LONG ${LANG_RUSSIAN} "PATH слишком длинный, чтобы добавить в него $INSTDIR."

VIProductVersion "${VERSION}"
VIAddVersionKey /LANG=0 "ProductName" "TINTORA"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "CompanyName" "Ochrewick Studio"
VIAddVersionKey /LANG=0 "FileDescription" "TINTORA setup"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "Ochrewick Studio"

; Sets $1 to 1 where the program FILE of the folder cannot be written to; $2 is scratch.
!macro CHECK_WRITABLE FILE
    ${If} ${FileExists} "$INSTDIR\${FILE}"
        ClearErrors
        FileOpen $2 "$INSTDIR\${FILE}" a
        ${If} ${Errors}
            StrCpy $1 1
        ${Else}
            FileClose $2
        ${EndIf}
    ${EndIf}
!macroend

; What the installer and the uninstaller both do, each with its own copy (PREFIX "" or "un.").
!macro SHARED_FUNCTIONS PREFIX
    ; A line on standard error, for a script that ran a silent install: UTF-8, as TINTORA
    ; writes its own. The text is on the stack.
    Function ${PREFIX}Say
        Exch $0
        Push $1
        Push $2
        Push $3
        StrCpy $0 "$0$\r$\n"
        System::Call 'kernel32::WideCharToMultiByte(i 65001, i 0, w r0, i -1, p 0, i 0, p 0, p 0) i .r2'
        System::Alloc $2
        Pop $3
        System::Call 'kernel32::WideCharToMultiByte(i 65001, i 0, w r0, i -1, p r3, i r2, p 0, p 0)'
        IntOp $2 $2 - 1 ; without the closing NUL
        System::Call 'kernel32::GetStdHandle(i -12) p .r1'
        System::Call 'kernel32::WriteFile(p r1, p r3, i r2, *i 0, p 0)'
        System::Free $3
        Pop $3
        Pop $2
        Pop $1
        Pop $0
    FunctionEnd

    ; Whether a TINTORA of this folder is running, 1 or 0 on the stack: Windows lets nothing
    ; write to a program while it runs, nor replace or remove it and its libraries.
    Function ${PREFIX}Running
        Push $1
        Push $2
        StrCpy $1 0
        !insertmacro CHECK_WRITABLE tintora.exe
        !insertmacro CHECK_WRITABLE tintora.com
        Pop $2
        Exch $1
    FunctionEnd

    ; Never a mix of two versions, nor files left that nothing removes: a running TINTORA is
    ; asked to close, as a close of its window does; a silent run ends at once and says why.
    Function ${PREFIX}CloseRunning
        Push $0
        Push $1
        Call ${PREFIX}Running
        Pop $0
        ${If} $0 == 1
            ${If} ${Silent}
                Push "$(RUNNING_SILENT)"
                Call ${PREFIX}Say
                SetErrorLevel ${RUNNING_STATUS}
                Quit
            ${EndIf}
            MessageBox MB_OKCANCEL|MB_ICONEXCLAMATION "$(RUNNING)" IDOK close
            SetErrorLevel ${RUNNING_STATUS}
            Quit
          close:
            ${Do}
                ; Without /F, taskkill asks each window of every TINTORA to close.
                nsExec::Exec '"$SYSDIR\taskkill.exe" /IM tintora.exe'
                Pop $1
                ${For} $1 1 50
                    Sleep 200
                    Call ${PREFIX}Running
                    Pop $0
                    ${IfThen} $0 == 0 ${|} ${ExitFor} ${|}
                ${Next}
                ${IfThen} $0 == 0 ${|} ${ExitDo} ${|}
                MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(STILL_RUNNING)" IDRETRY retry
                SetErrorLevel ${RUNNING_STATUS}
                Quit
              retry:
            ${Loop}
        ${EndIf}
        Pop $1
        Pop $0
    FunctionEnd

    ; Running programs read the PATH afresh once told that the environment changed.
    Function ${PREFIX}EnvironmentChanged
        SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:${ENVIRONMENT_KEY}" /TIMEOUT=500
    FunctionEnd
!macroend
!insertmacro SHARED_FUNCTIONS ""
!insertmacro SHARED_FUNCTIONS "un."

; The user's own PATH, without %VARIABLES% expanded, gets the folder at its end, once. NSIS holds
; 1024 characters at most: a longer PATH is left as it is.
Function AddToPath
    ReadRegStr $0 HKCU "${ENVIRONMENT_KEY}" "Path"
    ${StrStr} $1 ";$0;" ";$INSTDIR;"
    ${If} $1 != ""
        Return
    ${EndIf}
    StrLen $1 "$0;$INSTDIR"
    ${If} $1 >= ${NSIS_MAX_STRLEN}
        DetailPrint "$(PATH_TOO_LONG)"
        Return
    ${EndIf}
    ${If} $0 == ""
        StrCpy $0 "$INSTDIR"
    ${Else}
        StrCpy $0 "$0;$INSTDIR"
    ${EndIf}
    WriteRegExpandStr HKCU "${ENVIRONMENT_KEY}" "Path" "$0"
    Call EnvironmentChanged
FunctionEnd

Function un.RemoveFromPath
    ReadRegStr $0 HKCU "${ENVIRONMENT_KEY}" "Path"
    ${UnStrRep} $1 ";$0;" ";$INSTDIR;" ";"
    StrCpy $1 $1 "" 1
    StrCpy $1 $1 -1
    ${If} $1 == $0
        Return
    ${ElseIf} $1 == ""
        DeleteRegValue HKCU "${ENVIRONMENT_KEY}" "Path"
    ${Else}
        WriteRegExpandStr HKCU "${ENVIRONMENT_KEY}" "Path" "$1"
    ${EndIf}
    Call un.EnvironmentChanged
FunctionEnd

Section
    Call CloseRunning
    SetOutPath "$INSTDIR"
    File /r "${STAGE}/*"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\TINTORA.lnk" "$INSTDIR\tintora.exe"
    Call AddToPath
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "TINTORA"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Ochrewick Studio"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tintora.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Only what the installer put there goes, so that a folder chosen for it that held other files
; keeps them; then the recent colours, kept in the user's local application data, with any list
; set aside beside them.
Section "Uninstall"
    Call un.CloseRunning
    Delete "$SMPROGRAMS\TINTORA.lnk"
    Call un.RemoveFromPath
    !include "${FILES}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    Delete "$LOCALAPPDATA\tintora\recent-colours"
    Delete "$LOCALAPPDATA\tintora\recent-colours.*"
    Delete "$LOCALAPPDATA\tintora\pick-size"
    Delete "$LOCALAPPDATA\tintora\contrast-background"
    RMDir "$LOCALAPPDATA\tintora"
SectionEnd
