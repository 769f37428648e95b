; TINTORA's installer for Windows, 64-bit: for the current user alone, without administrator
; rights, into %LOCALAPPDATA%\Programs\TINTORA, with a Start-menu entry and an uninstaller that
; the system lists among the installed programs. /S installs and uninstalls silently.
; package.sh makes it: STAGE is the folder cmake --install made, FILES the list of its files to
; remove again, VERSION and OUTFILE what they say.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\TINTORA"

Name "TINTORA"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\TINTORA"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
VIProductVersion "${VERSION}"
VIAddVersionKey /LANG=0 "ProductName" "TINTORA"
VIAddVersionKey /LANG=0 "CompanyName" "Ochrewick Studio"
VIAddVersionKey /LANG=0 "FileDescription" "TINTORA setup"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "Ochrewick Studio"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section
    SetOutPath "$INSTDIR"
    File /r "${STAGE}/*"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\TINTORA.lnk" "$INSTDIR\tintora.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "TINTORA"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Ochrewick Studio"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tintora.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Only what the installer put there goes, so that a folder chosen for it that held other files
; keeps them; then the recent colours, kept in the user's local application data.
Section "Uninstall"
    Delete "$SMPROGRAMS\TINTORA.lnk"
    !include "${FILES}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    Delete "$LOCALAPPDATA\tintora\recent-colours"
    Delete "$LOCALAPPDATA\tintora\recent-colours.lock"
    Delete "$LOCALAPPDATA\tintora\pick-size"
    RMDir "$LOCALAPPDATA\tintora"
SectionEnd
