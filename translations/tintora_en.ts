<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>ClipboardKeeper</name>
    <message>
        <source>tintora: скопированное уйдёт вместе с TINTORA: не запустить %1 (%2).</source>
        <translation>tintora: the copy goes with TINTORA: cannot start %1 (%2).</translation>
    </message>
</context>
<context>
    <name>ColourDescription</name>
    <message>
        <source>%1 — %2 (точно)</source>
        <translation>%1 — %2 (exact)</translation>
    </message>
    <message>
        <source>%1 — ближе всего %2</source>
        <translation>%1 — closest to %2</translation>
    </message>
</context>
<context>
    <name>ColourMenu</name>
    <message>
        <source>Копировать %1</source>
        <translation>Copy %1</translation>
    </message>
    <message>
        <source>Копировать как</source>
        <translation>Copy as</translation>
    </message>
    <message>
        <source>Недавние цвета</source>
        <translation>Recent colours</translation>
    </message>
    <message>
        <source>Вставить	Ctrl+V</source>
        <translation>Paste	Ctrl+V</translation>
    </message>
    <message>
        <source>Взять цвет с экрана	Ctrl+P</source>
        <translation>Pick from screen	Ctrl+P</translation>
    </message>
    <message>
        <source>Свернуть</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <source>О программе...	F1</source>
        <translation>About...	F1</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Сохранить палитру…</source>
        <translation>Save as palette…</translation>
    </message>
    <message>
        <source>Контраст…	F2</source>
        <translation>Contrast…	F2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>«%1»</source>
        <translation>&apos;%1&apos;</translation>
    </message>
    <message>
        <source>Справка: tintora --help</source>
        <translation>Help: tintora --help</translation>
    </message>
    <message>
        <source>Показать эту справку и выйти.</source>
        <translation>Show this help and exit.</translation>
    </message>
    <message>
        <source>Показать версию и выйти.</source>
        <translation>Show the version and exit.</translation>
    </message>
    <message>
        <source>Начать с этого цвета: любой непрозрачный цвет CSS (#FF8000, #FDC, rgb(255 128 0), hsl(30 100% 50%), oklch(70% 0.19 48), coral…), FF8000 или 0xFF8000.</source>
        <translation>Start with this colour: any opaque CSS colour (#FF8000, #FDC, rgb(255 128 0), hsl(30 100% 50%), oklch(70% 0.19 48), coral…), FF8000 or 0xFF8000.</translation>
    </message>
    <message>
        <source>цвет</source>
        <translation>colour</translation>
    </message>
    <message>
        <source>При выходе вывести цвет в стандартный вывод (по умолчанию шестизначный код).</source>
        <translation>On exit, print the colour to standard output (by default its six-digit code).</translation>
    </message>
    <message>
        <source>Вывести этот цвет в форме --format и выйти, без окна; «-» — каждую строку стандартного ввода.</source>
        <translation>Print this colour in the --format form and exit, without a window; &apos;-&apos; converts each line of standard input.</translation>
    </message>
    <message>
        <source>форма</source>
        <translation>form</translation>
    </message>
    <message>
        <source>Взять цвет с экрана. Вместе с --print только вывести его код, без окна; при отмене ничего не выводить и выйти с кодом 1.</source>
        <translation>Pick a colour from the screen. With --print, only print its code, without a window; if the pick is cancelled, print nothing and exit with status 1.</translation>
    </message>
    <message>
        <source>Брать с экрана (--pick, Ctrl+P) значение пикселя как есть, не переводя его из цветового профиля монитора в sRGB.</source>
        <translation>When picking (--pick, Ctrl+P), take the pixel&apos;s value as it is, without converting it from the monitor&apos;s colour profile to sRGB.</translation>
    </message>
    <message>
        <source>Вывести недавние цвета, сначала самый новый, по одному коду в строке, и выйти.</source>
        <translation>Print the recent colours, newest first, one code a line, and exit.</translation>
    </message>
    <message>
        <source>Неизвестный параметр %1.</source>
        <translation>Unknown option %1.</translation>
    </message>
    <message>
        <source>Неизвестные параметры: %1.</source>
        <translation>Unknown options: %1.</translation>
    </message>
    <message>
        <source>Лишний аргумент %1.</source>
        <translation>Unexpected argument %1.</translation>
    </message>
    <message>
        <source>TINTORA: красный, зелёный и синий (0–255) =&gt; шестизначный Web-цвет.

Где рабочий стол определён неверно, переменные среды выбирают:
  TINTORA_PICKER=x11|portal|windows|none — как брать цвет с экрана;
  TINTORA_CLIPBOARD_KEEPER=x11|wayland|none — как скопированное переживает TINTORA.</source>
        <translation>TINTORA: red, green and blue (0–255) =&gt; a six-digit web colour.

Where the desktop is detected wrongly, environment variables choose:
  TINTORA_PICKER=x11|portal|windows|none — how a colour is picked from the screen;
  TINTORA_CLIPBOARD_KEEPER=x11|wayland|none — how a copy outlives TINTORA.</translation>
    </message>
    <message>
        <source>Форма %1 не подходит: %2.</source>
        <translation>Cannot use the form %1: %2.</translation>
    </message>
    <message>
        <source>%1 — не цвет: %2.</source>
        <translation>%1 is not a colour: %2.</translation>
    </message>
    <message>
        <source>%1 не сочетается с %2: %3.</source>
        <translation>%1 does not go with %2: %3.</translation>
    </message>
    <message>
        <source>выводятся только недавние цвета, без окна</source>
        <translation>only the recent colours are printed, with no window</translation>
    </message>
    <message>
        <source>выводится только преобразованный цвет, без окна</source>
        <translation>only the converted colour is printed, with no window</translation>
    </message>
    <message>
        <source>--contrast ждёт два цвета: цвет текста и цвет фона.</source>
        <translation>--contrast takes two colours: the text&apos;s and the background&apos;s.</translation>
    </message>
    <message>
        <source>Уровень %1 не подходит: есть aa, aaa, aa-large, aaa-large и ui.</source>
        <translation>Cannot use the level %1: there are aa, aaa, aa-large, aaa-large and ui.</translation>
    </message>
    <message>
        <source>--contrast ТЕКСТ ФОН: вывести контраст текста цвета ТЕКСТ на фоне цвета ФОН — отношение WCAG 2.2, выполненные уровни и APCA Lc — и выйти, без окна; «-» — пару через табуляцию в каждой строке стандартного ввода. Поля --format: {ratio}, {ratio:full}, {lc}, {lc:full}, {level}.</source>
        <translation>--contrast TEXT BACKGROUND: write the contrast of text in the colour TEXT on the colour BACKGROUND (WCAG 2.2&apos;s ratio, the levels met and APCA&apos;s Lc) and exit, with no window; &apos;-&apos; for a pair, separated by a tab, on each line of standard input. Fields of --format: {ratio}, {ratio:full}, {lc}, {lc:full}, {level}.</translation>
    </message>
    <message>
        <source>текст</source>
        <translation>text</translation>
    </message>
    <message>
        <source>С --contrast: выйти с кодом 0, если каждая пара выполняет уровень aa, aaa, aa-large, aaa-large или ui (3:1, 1.4.11), с кодом 1, если нет.</source>
        <translation>With --contrast: exit with status 0 if every pair meets the level aa, aaa, aa-large, aaa-large or ui (3:1, 1.4.11), with status 1 if not.</translation>
    </message>
    <message>
        <source>уровень</source>
        <translation>level</translation>
    </message>
    <message>
        <source>--require — только вместе с --contrast.</source>
        <translation>--require goes only with --contrast.</translation>
    </message>
    <message>
        <source>выводится только контраст, без окна</source>
        <translation>only the contrast is printed, with no window</translation>
    </message>
    <message>
        <source>цвет берётся с экрана, без окна</source>
        <translation>the colour comes from the screen, with no window</translation>
    </message>
    <message>
        <source>Форма цвета для --print, --pick --print, --convert и --recent: %1 или шаблон с {r} {g} {b}, {r:X} {r:x} {r:f}, {имя формы}, {{ и }}.</source>
        <translation>The form of the colour for --print, --pick --print, --convert and --recent: %1, or a template with {r} {g} {b}, {r:X} {r:x} {r:f}, {form name}, {{ and }}.</translation>
    </message>
    <message>
        <source>Брать с экрана средний цвет квадрата N × N пикселей (1, 3, 5, 7, 9, 11, 15, 21 или 31); во время выбора его меняют + и - или Shift с колесом.</source>
        <translation>Pick from the screen the average colour of a square of N × N pixels (1, 3, 5, 7, 9, 11, 15, 21 or 31); while picking, + and - or Shift with the wheel change it.</translation>
    </message>
    <message>
        <source>Вывести цвета --recent или --convert - палитрой: gpl (GIMP, Inkscape, Krita), ase (Adobe), css, scss, tailwind или json.</source>
        <translation>Write the colours of --recent or --convert - as a palette: gpl (GIMP, Inkscape, Krita), ase (Adobe), css, scss, tailwind or json.</translation>
    </message>
    <message>
        <source>формат</source>
        <translation>format</translation>
    </message>
    <message>
        <source>Имя палитры (по умолчанию TINTORA).</source>
        <translation>The palette&apos;s name (TINTORA unless given).</translation>
    </message>
    <message>
        <source>имя</source>
        <translation>name</translation>
    </message>
    <message>
        <source>палитра пишет цвета по-своему</source>
        <translation>a palette writes its colours its own way</translation>
    </message>
    <message>
        <source>Формат палитры %1 не подходит: нужен gpl, ase, css, scss, tailwind или json.</source>
        <translation>The palette format %1 does not fit: it must be gpl, ase, css, scss, tailwind or json.</translation>
    </message>
    <message>
        <source>--palette пишет цвета --recent или --convert -.</source>
        <translation>--palette writes the colours of --recent or --convert -.</translation>
    </message>
    <message>
        <source>--palette-name — имя палитры, нужен и --palette.</source>
        <translation>--palette-name names a palette: --palette is needed too.</translation>
    </message>
    <message>
        <source>Размер квадрата %1 не подходит: нужен один из 1, 3, 5, 7, 9, 11, 15, 21, 31.</source>
        <translation>The square size %1 does not fit: it must be one of 1, 3, 5, 7, 9, 11, 15, 21, 31.</translation>
    </message>
</context>
<context>
    <name>ContrastText</name>
    <message>
        <source>AAA</source>
        <translation>AAA</translation>
    </message>
    <message>
        <source>AAA для крупного текста</source>
        <translation>AAA for large text</translation>
    </message>
    <message>
        <source>AA</source>
        <translation>AA</translation>
    </message>
    <message>
        <source>AA для крупного текста</source>
        <translation>AA for large text</translation>
    </message>
    <message>
        <source>1.4.11 для элементов интерфейса</source>
        <translation>1.4.11 for interface components</translation>
    </message>
    <message>
        <source>APCA Lc %1 (справочно: WCAG 3 — ещё черновик)</source>
        <translation>APCA Lc %1 (advisory: WCAG 3 is still a draft)</translation>
    </message>
    <message>
        <source>не выполнено ни одно требование WCAG 2.2</source>
        <translation>meets none of WCAG 2.2&apos;s levels</translation>
    </message>
    <message>
        <source>выполнено: %1</source>
        <translation>meets %1</translation>
    </message>
    <message>
        <source>%1; %2; %3</source>
        <translation>%1; %2; %3</translation>
    </message>
</context>
<context>
    <name>DisplayConnection</name>
    <message>
        <source>tintora: нет дисплея: не удалось подключиться ни к X11, ни к Wayland (проверьте DISPLAY или WAYLAND_DISPLAY).</source>
        <translation>tintora: no display: could not connect to X11 or Wayland (check DISPLAY or WAYLAND_DISPLAY).</translation>
    </message>
    <message>
        <source>tintora: Qt не смог запустить платформу «%1» из QT_QPA_PLATFORM: такой нет или её дисплей не отвечает; без QT_QPA_PLATFORM она выбирается сама.</source>
        <translation>tintora: Qt could not start the platform &apos;%1&apos; from QT_QPA_PLATFORM: there is none of that name, or its display does not answer; without QT_QPA_PLATFORM one is chosen for the session.</translation>
    </message>
</context>
<context>
    <name>KeeperDisplay</name>
    <message>
        <source>tintora: TINTORA_CLIPBOARD_KEEPER=%1 — нет такого способа (x11, wayland, none); скопированное уйдёт вместе с TINTORA.</source>
        <translation>tintora: TINTORA_CLIPBOARD_KEEPER=%1 names no way of keeping a copy (x11, wayland, none); the copy goes with TINTORA.</translation>
    </message>
</context>
<context>
    <name>KeeperMessage</name>
    <message>
        <source>Запуск: tintora-clipboard x11|wayland ТЕКСТ (x11 и wayland, какие собраны)</source>
        <translation>Usage: tintora-clipboard x11|wayland TEXT (x11 and wayland as built)</translation>
    </message>
    <message>
        <source>tintora: скопированное уйдёт вместе с TINTORA: %1.</source>
        <translation>tintora: the copy goes with TINTORA: %1.</translation>
    </message>
    <message>
        <source>нет связи с дисплеем Wayland</source>
        <translation>no connection to the Wayland display</translation>
    </message>
    <message>
        <source>композитор не даёт программам хранить буфер обмена (в нём нет zwlr_data_control_manager_v1)</source>
        <translation>the compositor lets no program keep the clipboard (it offers no zwlr_data_control_manager_v1)</translation>
    </message>
    <message>
        <source>композитор не принял буфер обмена</source>
        <translation>the compositor did not take the clipboard</translation>
    </message>
    <message>
        <source>нет связи с X-сервером</source>
        <translation>no connection to the X server</translation>
    </message>
    <message>
        <source>текст слишком длинный, чтобы его хранить</source>
        <translation>the text is too long to keep</translation>
    </message>
    <message>
        <source>X-сервер не отдал буфер обмена</source>
        <translation>the X server did not give the clipboard</translation>
    </message>
</context>
<context>
    <name>KeptBackground</name>
    <message>
        <source>tintora: фон окна «Контраст» не сохранить в «%1»: %2.</source>
        <translation>tintora: cannot keep the Contrast window&apos;s background in &apos;%1&apos;: %2.</translation>
    </message>
</context>
<context>
    <name>Loupe</name>
    <message>
        <source>Лупа</source>
        <translation>Loupe</translation>
    </message>
</context>
<context>
    <name>LoupeFollower</name>
    <message>
        <source>профиль</source>
        <translation>profile</translation>
    </message>
</context>
<context>
    <name>MonitorProfiles</name>
    <message>
        <source>экрана</source>
        <translation>the screen</translation>
    </message>
    <message>
        <source>монитора «%1»</source>
        <translation>monitor &apos;%1&apos;</translation>
    </message>
    <message>
        <source>tintora: цветовой профиль %1 не читается; его пиксели берутся как есть.</source>
        <translation>tintora: the colour profile of %1 cannot be read; its pixels are taken as they are.</translation>
    </message>
</context>
<context>
    <name>NullPicker</name>
    <message>
        <source>Взять цвет с экрана здесь нельзя: TINTORA не знает, как это сделать на этом рабочем столе.</source>
        <translation>Cannot pick from the screen here: TINTORA does not know how to on this desktop.</translation>
    </message>
    <message>
        <source>Взять цвет с экрана нельзя: это выключено (TINTORA_PICKER=none).</source>
        <translation>Cannot pick from the screen: it is turned off (TINTORA_PICKER=none).</translation>
    </message>
</context>
<context>
    <name>PaletteFile</name>
    <message>
        <source>Палитра GIMP</source>
        <translation>GIMP palette</translation>
    </message>
    <message>
        <source>Образцы Adobe (ASE)</source>
        <translation>Adobe swatches (ASE)</translation>
    </message>
    <message>
        <source>Переменные CSS</source>
        <translation>CSS variables</translation>
    </message>
    <message>
        <source>Переменные SCSS</source>
        <translation>SCSS variables</translation>
    </message>
    <message>
        <source>Тема Tailwind CSS</source>
        <translation>Tailwind CSS theme</translation>
    </message>
    <message>
        <source>Список JSON</source>
        <translation>JSON list</translation>
    </message>
</context>
<context>
    <name>PickerLoader</name>
    <message>
        <source>tintora: TINTORA_PICKER=%1 — нет такого способа (x11, portal, windows, none); выбран обычный.</source>
        <translation>tintora: TINTORA_PICKER=%1 names no way of picking (x11, portal, windows, none); the usual one is taken.</translation>
    </message>
</context>
<context>
    <name>PortalPicker</name>
    <message>
        <source>Взять цвет с экрана здесь нельзя: нет портала рабочего стола, который умеет выбирать цвет.</source>
        <translation>Cannot pick from the screen here: no desktop portal that can pick a colour.</translation>
    </message>
    <message>
        <source>Взять цвет с экрана не удалось: портал рабочего стола ответил ошибкой.</source>
        <translation>Could not pick from the screen: the desktop portal answered with an error.</translation>
    </message>
</context>
<context>
    <name>RecentColours</name>
    <message>
        <source>папку «%1» не создать</source>
        <translation>cannot create the folder &apos;%1&apos;</translation>
    </message>
    <message>
        <source>в папку «%1» не записать</source>
        <translation>cannot write to the folder &apos;%1&apos;</translation>
    </message>
    <message>
        <source>«%1» не записать: %2</source>
        <translation>cannot write &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>tintora: «%1» — не список кодов цветов; он отложен как «%2», начат новый список.</source>
        <translation>tintora: &apos;%1&apos; is not a list of colour codes; it was set aside as &apos;%2&apos; and a new list started.</translation>
    </message>
    <message>
        <source>tintora: недавние цвета не сохраняются: %1.</source>
        <translation>tintora: recent colours are not being saved: %1.</translation>
    </message>
    <message>
        <source>tintora: «%1» занят другой программой; недавние цвета сохранятся при следующем изменении.</source>
        <translation>tintora: &apos;%1&apos; is in use by another program; recent colours will be saved with the next change.</translation>
    </message>
    <message>
        <source>«%1» — не список кодов цветов, и его не отложить: %2</source>
        <translation>&apos;%1&apos; is not a list of colour codes, and cannot be set aside: %2</translation>
    </message>
    <message>
        <source>не задана ни HOME, ни XDG_STATE_HOME, и им нет места</source>
        <translation>neither HOME nor XDG_STATE_HOME is set, so they have no place</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>«%1» не прочитать: %2</source>
        <translation>cannot read &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>tintora: «%1» занят другой программой; недавние цвета не сохранены.</source>
        <translation>tintora: &apos;%1&apos; is in use by another program; recent colours are not saved.</translation>
    </message>
</context>
<context>
    <name>RefusalText</name>
    <message>
        <source>текст длиннее 256 байт: цвет столько не занимает</source>
        <translation>the text is longer than 256 bytes: no colour is that long</translation>
    </message>
    <message>
        <source>в тексте управляющий символ</source>
        <translation>the text has a control character</translation>
    </message>
    <message>
        <source>скобки не парные</source>
        <translation>the brackets do not pair up</translation>
    </message>
    <message>
        <source>в тексте нет цвета</source>
        <translation>the text holds no colour</translation>
    </message>
    <message>
        <source>в тексте два цвета, а нужен один</source>
        <translation>the text holds two colours; one is needed</translation>
    </message>
    <message>
        <source>после цвета лишний текст</source>
        <translation>there is more text after the colour</translation>
    </message>
    <message>
        <source>не цвет CSS</source>
        <translation>not a CSS colour</translation>
    </message>
    <message>
        <source>после # нужны 3, 4, 6 или 8 шестнадцатеричных цифр</source>
        <translation># takes 3, 4, 6 or 8 hex digits</translation>
    </message>
    <message>
        <source>полупрозрачный цвет: у TINTORA нет прозрачности</source>
        <translation>a translucent colour: TINTORA has no transparency</translation>
    </message>
    <message>
        <source>transparent — прозрачный цвет: у TINTORA нет прозрачности</source>
        <translation>transparent is a see-through colour: TINTORA has no transparency</translation>
    </message>
    <message>
        <source>currentcolor — цвет текста страницы, сам по себе он не цвет</source>
        <translation>currentcolor is the colour of the page&apos;s text, not a colour in itself</translation>
    </message>
    <message>
        <source>неизвестное имя цвета «%1»</source>
        <translation>unknown colour name &apos;%1&apos;</translation>
    </message>
    <message>
        <source>неизвестная функция «%1()»</source>
        <translation>unknown function &apos;%1()&apos;</translation>
    </message>
    <message>
        <source>неизвестное цветовое пространство «%1»</source>
        <translation>unknown colour space &apos;%1&apos;</translation>
    </message>
    <message>
        <source>color() ждёт цветовое пространство и три значения</source>
        <translation>color() takes a colour space and three values</translation>
    </message>
    <message>
        <source>неизвестная единица «%1»</source>
        <translation>unknown unit &apos;%1&apos;</translation>
    </message>
    <message>
        <source>в скобках ожидалось число</source>
        <translation>a number was expected in the brackets</translation>
    </message>
    <message>
        <source>«%1» — не число</source>
        <translation>&apos;%1&apos; is not a number</translation>
    </message>
    <message>
        <source>%1(): слишком много значений</source>
        <translation>%1(): too many values</translation>
    </message>
    <message>
        <source>%1(): после альфы лишнее</source>
        <translation>%1(): something follows the alpha</translation>
    </message>
    <message>
        <source>%1(): запятые и пробелы вперемешку</source>
        <translation>%1(): commas and spaces mixed</translation>
    </message>
    <message>
        <source>%1(): «/» в записи с запятыми</source>
        <translation>%1(): a &apos;/&apos; in the comma form</translation>
    </message>
    <message>
        <source>%1(): значения разделяются пробелами, не запятыми</source>
        <translation>%1(): values are separated by spaces, not commas</translation>
    </message>
    <message>
        <source>%1() ждёт три значения</source>
        <translation>%1() takes three values</translation>
    </message>
    <message>
        <source>неверное значение в %1()</source>
        <translation>a wrong value in %1()</translation>
    </message>
    <message>
        <source>альфа — не угол</source>
        <translation>alpha is not an angle</translation>
    </message>
    <message>
        <source>в шаблоне «}» без «{»: саму скобку пишут как }}</source>
        <translation>a &apos;}&apos; without &apos;{&apos; in the template: write a brace itself as }}</translation>
    </message>
    <message>
        <source>в шаблоне «{» без «}»: саму скобку пишут как {{</source>
        <translation>a &apos;{&apos; without &apos;}&apos; in the template: write a brace itself as {{</translation>
    </message>
    <message>
        <source>в шаблоне неизвестное поле «{%1}»: есть {r} {g} {b}, {r:X}, {r:x}, {r:f} и имена форматов</source>
        <translation>unknown field &apos;{%1}&apos; in the template: there are {r} {g} {b}, {r:X}, {r:x}, {r:f} and the form names</translation>
    </message>
    <message>
        <source>в шаблоне для --contrast нет полей: есть {ratio}, {ratio:full}, {lc}, {lc:full} и {level}</source>
        <translation>the template for --contrast has no fields: there are {ratio}, {ratio:full}, {lc}, {lc:full} and {level}</translation>
    </message>
    <message>
        <source>в шаблоне неизвестное поле «{%1}»: для --contrast есть {ratio}, {ratio:full}, {lc}, {lc:full} и {level}</source>
        <translation>unknown field &apos;{%1}&apos; in the template: for --contrast there are {ratio}, {ratio:full}, {lc}, {lc:full} and {level}</translation>
    </message>
    <message>
        <source>неверное выражение в %1()</source>
        <translation>a wrong expression in %1()</translation>
    </message>
    <message>
        <source>«%1» — единица длины: в число её переводит только страница</source>
        <translation>&apos;%1&apos; is a unit of length: only a page turns it into a number</translation>
    </message>
    <message>
        <source>%1() берёт значение со страницы: вне страницы его нет</source>
        <translation>%1() takes its value from a page: outside a page there is none</translation>
    </message>
    <message>
        <source>light-dark() выбирает цвет по теме страницы: вне страницы выбирать не из чего</source>
        <translation>light-dark() chooses by the page&apos;s colour scheme: outside a page there is nothing to choose by</translation>
    </message>
    <message>
        <source>color-mix() ждёт «in» с пространством и цвета через запятую</source>
        <translation>color-mix() expects &apos;in&apos; with a colour space, and colours separated by commas</translation>
    </message>
    <message>
        <source>color-mix(): доля цвета — процент от 0% до 100%</source>
        <translation>color-mix(): a colour&apos;s share is a percentage from 0% to 100%</translation>
    </message>
    <message>
        <source>цвета вложены друг в друга слишком глубоко</source>
        <translation>colours are nested too deeply</translation>
    </message>
    <message>
        <source>неизвестный формат «%1»: есть %2 или шаблон с {r} {g} {b}</source>
        <translation>unknown form &apos;%1&apos;: there are %2, or a template with {r} {g} {b}</translation>
    </message>
    <message>
        <source>полупрозрачный фон: что под ним, неизвестно</source>
        <translation>a translucent background: what is beneath it is not known</translation>
    </message>
</context>
<context>
    <name>ScreenPicker</name>
    <message>
        <source>Взять цвет с экрана здесь нельзя: нет связи с X-сервером.</source>
        <translation>Cannot pick from the screen here: no connection to the X server.</translation>
    </message>
    <message>
        <source>Взять цвет с экрана здесь нельзя: цвета этого экрана не прочесть.</source>
        <translation>Cannot pick from the screen here: this screen&apos;s colours cannot be read.</translation>
    </message>
    <message>
        <source>Взять цвет с экрана сейчас нельзя: мышь или клавиатуру держит другая программа.</source>
        <translation>Cannot pick from the screen now: another program holds the mouse or keyboard.</translation>
    </message>
</context>
<context>
    <name>ScriptOutput</name>
    <message>
        <source>tintora: строка %1: «%2» — не цвет: %3.</source>
        <translation>tintora: line %1: &apos;%2&apos; is not a colour: %3.</translation>
    </message>
    <message>
        <source>tintora: «%1» — не цвет: %2.</source>
        <translation>tintora: &apos;%1&apos; is not a colour: %2.</translation>
    </message>
    <message>
        <source>tintora: недавние цвета не прочитать из «%1»: %2.</source>
        <translation>tintora: cannot read the recent colours from &apos;%1&apos;: %2.</translation>
    </message>
    <message>
        <source>строка длиннее 256 байт</source>
        <translation>the line is longer than 256 bytes</translation>
    </message>
    <message>
        <source>tintora: стандартный ввод не прочитать: %1.</source>
        <translation>tintora: cannot read standard input: %1.</translation>
    </message>
    <message>
        <source>tintora: строка %1: фон «%2» не подходит: %3.</source>
        <translation>tintora: line %1: cannot use the background &apos;%2&apos;: %3.</translation>
    </message>
    <message>
        <source>tintora: фон «%1» не подходит: %2.</source>
        <translation>tintora: cannot use the background &apos;%1&apos;: %2.</translation>
    </message>
    <message>
        <source>tintora: строка %1: нужны цвет текста и цвет фона через табуляцию.</source>
        <translation>tintora: line %1: needs the text&apos;s colour and the background&apos;s, separated by a tab.</translation>
    </message>
    <message>
        <source>tintora: недавние цвета не прочитать: %1.</source>
        <translation>tintora: cannot read the recent colours: %1.</translation>
    </message>
</context>
<context>
    <name>StandardOutput</name>
    <message>
        <source>tintora: не удалось записать в стандартный вывод: %1.</source>
        <translation>tintora: could not write to standard output: %1.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Web-цвет:  #</source>
        <translation>Hex code:  #</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Свернуть</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>О программе...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Образец цвета</source>
        <translation>Colour swatch</translation>
    </message>
    <message>
        <source>Красный</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Зелёный</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Синий</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Web-цвет</source>
        <translation>Hex code</translation>
    </message>
    <message>
        <source>Сохранить палитру</source>
        <translation>Save as palette</translation>
    </message>
    <message>
        <source>Палитру не сохранить в «%1»: %2.</source>
        <translation>Could not save the palette to &apos;%1&apos;: %2.</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Свернуть</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Написать письмо автору</source>
        <translation>Write to the author</translation>
    </message>
    <message>
        <source>Зайти на сайт автора</source>
        <translation>Visit the author&apos;s site</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Контраст</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Обычный текст</source>
        <translation>Normal text</translation>
    </message>
    <message>
        <source>Крупный</source>
        <translation>Large</translation>
    </message>
    <message>
        <source>Фон:  #</source>
        <translation>Back:  #</translation>
    </message>
    <message>
        <source>Фон</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Цвет фона: код, любой цвет CSS или недавний цвет</source>
        <translation>The background&apos;s colour: a code, any CSS colour or a recent colour</translation>
    </message>
    <message>
        <source>Поменять цвета местами (Ctrl+R)</source>
        <translation>Swap the colours (Ctrl+R)</translation>
    </message>
    <message>
        <source>Взять фон с экрана (Ctrl+P)</source>
        <translation>Pick the background from the screen (Ctrl+P)</translation>
    </message>
    <message>
        <source>справочно</source>
        <translation>advisory</translation>
    </message>
    <message>
        <source>APCA предложен для WCAG 3, а тот ещё черновик</source>
        <translation>APCA is proposed for WCAG 3, which is still a draft</translation>
    </message>
    <message>
        <source>обычный</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>крупный</source>
        <translation>large</translation>
    </message>
    <message>
        <source>AA</source>
        <translation>AA</translation>
    </message>
    <message>
        <source>AAA</source>
        <translation>AAA</translation>
    </message>
    <message>
        <source>Интерфейс</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>1.4.11: элементы интерфейса и графика, 3:1</source>
        <translation>1.4.11: interface components and graphics, 3:1</translation>
    </message>
    <message>
        <source>Свернуть</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>проходит</source>
        <translation>passes</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>fails</translation>
    </message>
    <message>
        <source>APCA Lc %1</source>
        <translation>APCA Lc %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>UrlAction</name>
    <message>
        <source>Написать автору %1</source>
        <translation>Write to the author at %1</translation>
    </message>
    <message>
        <source>Сайт %1</source>
        <translation>Site %1</translation>
    </message>
</context>
<context>
    <name>WindowsPicker</name>
    <message>
        <source>Взять цвет с экрана сейчас нельзя: Windows не даёт следить за мышью и клавиатурой.</source>
        <translation>A colour cannot be picked from the screen now: Windows does not let TINTORA follow the mouse and the keyboard.</translation>
    </message>
</context>
</TS>
