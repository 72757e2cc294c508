<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>SheetCheck</name>
    <message>
        <source>Checks a tarvenkolm-sheet JSON-lines sheet read from standard input.</source>
        <translation>Prüft ein Blatt von tarvenkolm-sheet in JSON-Zeilen, gelesen von der Standardeingabe.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Zeigt diese Hilfe.</translation>
    </message>
    <message>
        <source>The number of lines there must be.</source>
        <translation>Die Zahl der Zeilen, die es sein müssen.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>--expect given more than once</source>
        <translation>--expect mehr als einmal angegeben</translation>
    </message>
    <message>
        <source>--expect: &quot;%1&quot; is not a whole number</source>
        <translation>--expect: „%1“ ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>%1 lines read, %2 expected</source>
        <translation>%1 Zeilen gelesen, %2 erwartet</translation>
    </message>
    <message>
        <source>no line read</source>
        <translation>keine Zeile gelesen</translation>
    </message>
    <message>
        <source>a graph is not an object with factor, base, offset, divisor, shift</source>
        <translation>ein Graph ist kein Objekt mit factor, base, offset, divisor, shift</translation>
    </message>
    <message>
        <source>graph %1 is not a finite number</source>
        <translation>Graph: %1 ist keine endliche Zahl</translation>
    </message>
    <message>
        <source>not JSON: %1 at offset %2</source>
        <translation>kein JSON: %1 an Stelle %2</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>kein JSON-Objekt</translation>
    </message>
    <message>
        <source>keys are %1</source>
        <translation>die Schlüssel sind %1</translation>
    </message>
    <message>
        <source>kind is not a whole number from 1 to 14</source>
        <translation>kind ist keine ganze Zahl von 1 bis 14</translation>
    </message>
    <message>
        <source>generator of kind %1 is not %2</source>
        <translation>der Generator von kind %1 ist nicht %2</translation>
    </message>
    <message>
        <source>%1 is not a string</source>
        <translation>%1 ist keine Zeichenkette</translation>
    </message>
    <message>
        <source>answerLabels and answerValues are not arrays of strings</source>
        <translation>answerLabels und answerValues sind keine Listen von Zeichenketten</translation>
    </message>
    <message>
        <source>%1 answer labels but %2 answer values</source>
        <translation>%1 Antwortbeschriftungen, aber %2 Antwortwerte</translation>
    </message>
    <message>
        <source>answer value &quot;%1&quot; does not read back as a finite number</source>
        <translation>der Antwortwert „%1“ liest sich nicht als endliche Zahl</translation>
    </message>
    <message>
        <source>answer value &quot;%1&quot; is a leftover next to 0, not 0</source>
        <translation>der Antwortwert „%1“ ist ein Rest neben 0, nicht 0</translation>
    </message>
    <message>
        <source>graphs is not an array</source>
        <translation>graphs ist keine Liste</translation>
    </message>
    <message>
        <source>kind %1 with %2 graphs</source>
        <translation>kind %1 mit %2 Graphen</translation>
    </message>
    <message numerus="yes">
        <source>%n exercise(s) checked</source>
        <translation>
            <numerusform>%n Aufgabe geprüft</numerusform>
            <numerusform>%n Aufgaben geprüft</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SheetOptions</name>
    <message>
        <source>--kinds: &quot;%1&quot; is not a comma-separated list of numbers</source>
        <translation>--kinds: „%1“ ist keine durch Kommas getrennte Liste von Zahlen</translation>
    </message>
    <message>
        <source>--types: &quot;%1&quot; is not a comma-separated list of numbers</source>
        <translation>--types: „%1“ ist keine durch Kommas getrennte Liste von Zahlen</translation>
    </message>
    <message>
        <source>--kinds: %1 is not a kind from 1 to %2</source>
        <translation>--kinds: %1 ist keine Aufgabenart von 1 bis %2</translation>
    </message>
    <message>
        <source>--types: %1 is not a menu tag from 1 to %2</source>
        <translation>--types: %1 ist kein Aufgabentyp von 1 bis %2</translation>
    </message>
    <message>
        <source>Draws exercises as &quot;Nächste Aufgabe&quot; does and writes them as JSON lines, or as a printable worksheet with its answer key.</source>
        <translation>Zieht Aufgaben wie „Nächste Aufgabe“ und schreibt sie als JSON-Zeilen oder als druckbares Arbeitsblatt mit Lösungen.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Zeigt diese Hilfe.</translation>
    </message>
    <message>
        <source>Exercise kinds 1 to 14, e.g. 1,4,14.</source>
        <translation>Aufgabenarten 1 bis 14, z. B. 1,4,14.</translation>
    </message>
    <message>
        <source>Menu tags 1 to 7; takes all kinds of each tag.</source>
        <translation>Aufgabentypen 1 bis 7 des Menüs; nimmt alle Arten jedes Typs.</translation>
    </message>
    <message>
        <source>Number of exercises, 1 to 1000000, for pdf 1 to 200 (10).</source>
        <translation>Zahl der Aufgaben, 1 bis 1000000, für pdf 1 bis 200 (10).</translation>
    </message>
    <message>
        <source>Unsigned 64-bit seed, for pdf 0 to 1073741823; without it and --code the clock seeds and &quot;seed: S&quot; (then &quot;code: C&quot;) goes to standard error.</source>
        <translation>Startwert, vorzeichenlos mit 64 Bit, für pdf 0 bis 1073741823; ohne ihn und ohne --code startet die Uhr, und „seed: S“ (dann „code: C“) geht auf die Standardfehlerausgabe.</translation>
    </message>
    <message>
        <source>Class code printed on a worksheet, e.g. KER3-B8GA-XK: the same kinds and seed again. Not with --seed, --kinds or --types.</source>
        <translation>Code eines Arbeitsblatts, z. B. KER3-B8GA-XK: dieselben Aufgabenarten und derselbe Startwert. Nicht mit --seed, --kinds oder --types.</translation>
    </message>
    <message>
        <source>jsonl (the default): one JSON line per exercise; pdf: an A4 worksheet with its answer key, needs --output.</source>
        <translation>jsonl (Vorgabe): eine JSON-Zeile je Aufgabe; pdf: ein Arbeitsblatt in A4 mit Lösungen, braucht --output.</translation>
    </message>
    <message>
        <source>File to write, - for standard output; a file is replaced only once complete, a device or pipe is written to.</source>
        <translation>Zieldatei, - für die Standardausgabe; eine Datei wird erst ersetzt, wenn sie vollständig ist, in ein Gerät oder eine Pipe wird geschrieben.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>--%1 given more than once</source>
        <translation>--%1 mehr als einmal angegeben</translation>
    </message>
    <message>
        <source>--kinds and --types cannot be combined</source>
        <translation>--kinds und --types gehen nicht zusammen</translation>
    </message>
    <message>
        <source>--code cannot be combined with --seed, --kinds or --types</source>
        <translation>--code geht nicht zusammen mit --seed, --kinds oder --types</translation>
    </message>
    <message>
        <source>--format: &quot;%1&quot; is not a known format (jsonl, pdf)</source>
        <translation>--format: „%1“ ist kein bekanntes Format (jsonl, pdf)</translation>
    </message>
    <message>
        <source>--output: the file name is empty</source>
        <translation>--output: der Dateiname ist leer</translation>
    </message>
    <message>
        <source>--format pdf needs --output FILE</source>
        <translation>--format pdf braucht --output DATEI</translation>
    </message>
    <message>
        <source>--count: &quot;%1&quot; is not a whole number from 1 to %2 for pdf</source>
        <translation>--count: „%1“ ist keine ganze Zahl von 1 bis %2 für pdf</translation>
    </message>
    <message>
        <source>--count: &quot;%1&quot; is not a whole number from 1 to %2</source>
        <translation>--count: „%1“ ist keine ganze Zahl von 1 bis %2</translation>
    </message>
    <message>
        <source>--seed: &quot;%1&quot; is not a whole number from 0 to 18446744073709551615</source>
        <translation>--seed: „%1“ ist keine ganze Zahl von 0 bis 18446744073709551615</translation>
    </message>
    <message>
        <source>--seed: %1 is outside 0 to %2, the seeds of a worksheet</source>
        <translation>--seed: %1 liegt außerhalb von 0 bis %2, den Startwerten eines Arbeitsblatts</translation>
    </message>
    <message>
        <source>invalid class code</source>
        <translation>Code ungültig</translation>
    </message>
    <message>
        <source>class code of another version</source>
        <translation>Dieser Code stammt aus einer anderen Version</translation>
    </message>
</context>
<context>
    <name>SheetOutput</name>
    <message>
        <source>No space left on device</source>
        <translation>Kein Platz mehr auf dem Gerät</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Speicherkontingent überschritten</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Datei zu groß</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Keine Berechtigung</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Dateisystem nur lesbar</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Kein Ordner</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Ist ein Ordner</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <source>Broken pipe</source>
        <translation>Die Gegenseite hat die Pipe geschlossen</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Gerät oder Adresse nicht vorhanden</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Dateiname zu lang</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Zu viele verkettete symbolische Links</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>kann nicht auf die Standardausgabe schreiben: %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>kann %1 nicht schreiben: %2</translation>
    </message>
</context>
</TS>
