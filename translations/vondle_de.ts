<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>About Vondle</source>
        <translation>Über Vondle</translation>
    </message>
    <message>
        <source>       Version </source>
        <translation>       Version </translation>
    </message>
    <message>
        <source>Vondle is free software: you may share and change it under the terms of the GNU General Public License, version 3 or any later version (GPL-3.0-or-later).</source>
        <translation>Vondle ist freie Software: Sie dürfen es unter den Bedingungen der GNU General Public License, Version 3 oder jeder späteren Version (GPL-3.0-or-later), weitergeben und verändern.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>A catalogue for a private collection of open-reel audio tapes.</source>
        <translation>Ein Katalog für eine private Sammlung von Tonbändern auf offenen Spulen.</translation>
    </message>
    <message>
        <source>This program is provided as is, without warranty of any kind. Keep copies of your catalogue files.</source>
        <translation>Dieses Programm wird ohne jede Gewährleistung bereitgestellt, so wie es ist. Bewahren Sie Kopien Ihrer Katalogdateien auf.</translation>
    </message>
</context>
<context>
    <name>AutoFill</name>
    <message>
        <source>Can&apos;t open file to save auto fill text for Comments field.<byte value="xd"/>
Error: </source>
        <translation>Die Datei für den Text zum automatischen Ausfüllen des Kommentars lässt sich nicht öffnen.<byte value="xd"/>
Fehler: </translation>
    </message>
    <message>
        <source>Can&apos;t save auto fill text for Comments field.<byte value="xd"/>
Error: </source>
        <translation>Der Text zum automatischen Ausfüllen des Kommentars lässt sich nicht speichern.<byte value="xd"/>
Fehler: </translation>
    </message>
</context>
<context>
    <name>AutoFillTextDialog</name>
    <message>
        <source>Auto fill text</source>
        <translation>Text zum automatischen Ausfüllen</translation>
    </message>
    <message>
        <source>Enter the text that you want automaticaly entered into the Comments field.</source>
        <translation>Geben Sie den Text ein, der automatisch in das Feld Kommentare eingetragen werden soll.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>BulkEditDialog</name>
    <message>
        <source>Bulk Edit</source>
        <translation>Mehrere Bänder bearbeiten</translation>
    </message>
    <message>
        <source>The fields checked are set for the 1 selected tape.</source>
        <translation>Die angekreuzten Felder werden für das 1 gewählte Band gesetzt.</translation>
    </message>
    <message>
        <source>The fields checked are set for the %1 selected tapes.</source>
        <translation>Die angekreuzten Felder werden für die %1 gewählten Bänder gesetzt.</translation>
    </message>
    <message>
        <source>S&amp;peed</source>
        <translation>&amp;Tempo</translation>
    </message>
    <message>
        <source>Reel Si&amp;ze</source>
        <translation>Spulen&amp;größe</translation>
    </message>
    <message>
        <source>Track &amp;Format</source>
        <translation>Spu&amp;rlage</translation>
    </message>
    <message>
        <source>&amp;Tape Condition</source>
        <translation>Band&amp;zustand</translation>
    </message>
    <message>
        <source>Audio &amp;Quality</source>
        <translation>Ton&amp;qualität</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Bespielt</translation>
    </message>
    <message>
        <source>&amp;Blank</source>
        <translation>&amp;Leer</translation>
    </message>
    <message>
        <source>Recording &amp;Sources (replace them with those checked)</source>
        <translation>Aufnahme&amp;quellen (durch die angekreuzten ersetzen)</translation>
    </message>
    <message>
        <source>&amp;Add to the comments:</source>
        <translation>An die Kommentare &amp;anfügen:</translation>
    </message>
</context>
<context>
    <name>CatalogueBackup</name>
    <message>
        <source>unknown archive error</source>
        <translation>unbekannter Fehler im Archiv</translation>
    </message>
    <message>
        <source>the manifest is not one of a Vondle backup</source>
        <translation>das Manifest gehört zu keiner Sicherung von Vondle</translation>
    </message>
    <message>
        <source>the manifest has a damaged line</source>
        <translation>das Manifest hat eine beschädigte Zeile</translation>
    </message>
    <message>
        <source>the backup was made by a newer program</source>
        <translation>die Sicherung wurde von einem neueren Programm angelegt</translation>
    </message>
    <message>
        <source>the manifest has no format line</source>
        <translation>das Manifest hat keine Formatzeile</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>the file became shorter</source>
        <translation>die Datei ist kürzer geworden</translation>
    </message>
    <message>
        <source>The backup was cancelled.</source>
        <translation>Die Sicherung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>the archive is damaged (%1)</source>
        <translation>das Archiv ist beschädigt (%1)</translation>
    </message>
    <message>
        <source>its compressed data does not check</source>
        <translation>die Prüfung der komprimierten Daten schlägt fehl</translation>
    </message>
    <message>
        <source>the archive holds &quot;%1&quot;, which is not part of a catalogue</source>
        <translation>das Archiv enthält „%1“, das nicht zu einem Katalog gehört</translation>
    </message>
    <message>
        <source>the archive holds &quot;%1&quot; twice</source>
        <translation>das Archiv enthält „%1“ zweimal</translation>
    </message>
    <message>
        <source>the manifest is too large</source>
        <translation>das Manifest ist zu groß</translation>
    </message>
    <message>
        <source>The restore was cancelled.</source>
        <translation>Die Wiederherstellung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>the archive has no manifest</source>
        <translation>das Archiv hat kein Manifest</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing from the archive</source>
        <translation>„%1“ fehlt im Archiv</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not match its checksum</source>
        <translation>„%1“ passt nicht zu seiner Prüfsumme</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the manifest</source>
        <translation>„%1“ steht nicht im Manifest</translation>
    </message>
    <message>
        <source>the archive holds no &quot;%1&quot;</source>
        <translation>das Archiv enthält kein „%1“</translation>
    </message>
    <message>
        <source>the unpacked store cannot be read: %1</source>
        <translation>der entpackte Katalog lässt sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>the store&apos;s counts do not agree with the manifest</source>
        <translation>die Zahlen des Katalogs passen nicht zum Manifest</translation>
    </message>
    <message>
        <source>%1 cannot be replaced: %2</source>
        <translation>%1 lässt sich nicht ersetzen: %2</translation>
    </message>
    <message>
        <source>%1 is not a Vondle backup</source>
        <translation>%1 ist keine Sicherung von Vondle</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made: %2</source>
        <translation>der Ordner %1 lässt sich nicht anlegen: %2</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made private: %2</source>
        <translation>der Ordner %1 lässt sich nicht privat machen: %2</translation>
    </message>
    <message>
        <source>%1 does not read back as it was written</source>
        <translation>%1 liest sich nicht so zurück, wie es geschrieben wurde</translation>
    </message>
    <message>
        <source>%1 does not read back: %2</source>
        <translation>%1 lässt sich nicht zurücklesen: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than the manifest says</source>
        <translation>„%1“ ist größer, als das Manifest angibt</translation>
    </message>
    <message>
        <source>the archive changed while it was read</source>
        <translation>das Archiv hat sich beim Lesen geändert</translation>
    </message>
    <message>
        <source>the folder %1 cannot be synced: %2</source>
        <translation>der Ordner %1 lässt sich nicht auf die Platte schreiben: %2</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>%1 cannot be put back: %2</source>
        <translation>%1 lässt sich nicht zurücklegen: %2</translation>
    </message>
    <message>
        <source>the files a restore left in %1 cannot be removed</source>
        <translation>die Dateien, die eine Wiederherstellung in %1 hinterlassen hat, lassen sich nicht entfernen</translation>
    </message>
    <message>
        <source>the store&apos;s files are damaged: %1</source>
        <translation>die Dateien des Katalogs sind beschädigt: %1</translation>
    </message>
</context>
<context>
    <name>CollectionStats</name>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Track Format</source>
        <translation>Spurlage</translation>
    </message>
    <message>
        <source>Reel Size</source>
        <translation>Spulengröße</translation>
    </message>
    <message>
        <source>Tape Condition</source>
        <translation>Bandzustand</translation>
    </message>
    <message>
        <source>Audio Quality</source>
        <translation>Tonqualität</translation>
    </message>
    <message>
        <source>Recording Source</source>
        <translation>Aufnahmequelle</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 Std. %2 Min.</translation>
    </message>
    <message>
        <source>Tapes</source>
        <translation>Bänder</translation>
    </message>
    <message>
        <source>Blank tapes</source>
        <translation>Leere Bänder</translation>
    </message>
    <message>
        <source>Total length (feet)</source>
        <translation>Gesamtlänge (Fuß)</translation>
    </message>
    <message>
        <source>Total running time</source>
        <translation>Gesamte Spielzeit</translation>
    </message>
</context>
<context>
    <name>ColorLabel</name>
    <message>
        <source>Text %1 on %2</source>
        <translation>Text %1 auf %2</translation>
    </message>
</context>
<context>
    <name>ColorSwatch</name>
    <message>
        <source>Chooses another colour</source>
        <translation>Wählt eine andere Farbe</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;vondle --help&apos; for more information.</source>
        <translation>Mehr dazu mit „vondle --help“.</translation>
    </message>
    <message>
        <source>--import and --export cannot be asked for at once.</source>
        <translation>--import und --export lassen sich nicht zugleich verlangen.</translation>
    </message>
    <message>
        <source>--import and --export take no other arguments.</source>
        <translation>--import und --export nehmen keine weiteren Argumente.</translation>
    </message>
    <message>
        <source>--export takes no options of the import.</source>
        <translation>--export nimmt keine Optionen des Imports.</translation>
    </message>
    <message>
        <source>--delimiter must be comma, semicolon, tab or pipe.</source>
        <translation>--delimiter muss comma, semicolon, tab oder pipe sein.</translation>
    </message>
    <message>
        <source>--encoding must be utf-8 or windows-1252.</source>
        <translation>--encoding muss utf-8 oder windows-1252 sein.</translation>
    </message>
    <message>
        <source>--duplicates must be skip, update or add.</source>
        <translation>--duplicates muss skip, update oder add sein.</translation>
    </message>
    <message>
        <source>--sheet must be a number from 1.</source>
        <translation>--sheet muss eine Zahl ab 1 sein.</translation>
    </message>
    <message>
        <source>the import&apos;s options need --import FILE.</source>
        <translation>die Optionen des Imports brauchen --import DATEI.</translation>
    </message>
    <message>
        <source>vondle: the purge asks before it removes anything, so it needs a display;
neither DISPLAY nor WAYLAND_DISPLAY is set.
</source>
        <translation>vondle: das Bereinigen fragt, bevor es etwas entfernt, und braucht daher eine Anzeige;
weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.
</translation>
    </message>
    <message>
        <source>vondle: there is no display to open the window on;
neither DISPLAY nor WAYLAND_DISPLAY is set.
</source>
        <translation>vondle: es gibt keine Anzeige, auf der sich das Fenster öffnen ließe;
weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.
</translation>
    </message>
    <message>
        <source>Usage: vondle [/PURGE | --purge | -h | --help | -v | --version]
       vondle --import FILE [--delimiter D] [--encoding E] [--duplicates S] [--sheet N]
                            [--skip-problem-lines]
       vondle --export FILE
       vondle --backup FILE | --restore FILE

A catalogue for a private collection of open-reel audio tapes.

  /PURGE, --purge  remove the tapes marked as deleted from the catalogue, then end
                   (any letter case; only when it is the sole argument)
  -h, --help       show this text and end
  -v, --version    show the version and end

Without a window, for scripts (the counts go to standard output, the status is
not 0 when the catalogue was not changed as asked):
  --import FILE    add the tapes of a tape list (.csv, .txt, .ods, .xlsx), its
                   columns taken by their names, as one whole
  --delimiter D    comma, semicolon, tab or pipe (else found from the file)
  --encoding E     utf-8 or windows-1252 (else found from the file)
  --duplicates S   for an Index# already there: skip (the default), update or add
  --sheet N        the sheet of a spreadsheet, from 1 (the first by default)
  --skip-problem-lines  leave out lines with a cell that cannot be read
                   (else they are imported with that field empty)
  --export FILE    write the live tapes in Index# order with the columns last
                   chosen for Export Report; .csv, .txt or .html by the name
  --backup FILE    back the catalogue up into FILE (a .tar.gz archive); the
                   status is 0 only when the archive was read back and checked
  --restore FILE   replace the catalogue with the backup in FILE, the current
                   one first saved in the backups folder; refused while the
                   catalogue is open in a window
</source>
        <translation>Aufruf: vondle [/PURGE | --purge | -h | --help | -v | --version]
       vondle --import DATEI [--delimiter D] [--encoding E] [--duplicates S] [--sheet N]
                             [--skip-problem-lines]
       vondle --export DATEI
       vondle --backup DATEI | --restore DATEI

Ein Katalog für eine private Sammlung von Tonbändern auf offenen Spulen.

  /PURGE, --purge  die als gelöscht markierten Bänder aus dem Katalog entfernen, dann enden
                   (beliebige Schreibweise; nur als einziges Argument)
  -h, --help       diesen Text zeigen und enden
  -v, --version    die Version zeigen und enden

Ohne Fenster, für Skripte (die Zahlen gehen auf die Standardausgabe, der Status ist
nicht 0, wenn der Katalog nicht wie verlangt geändert wurde):
  --import DATEI   die Bänder einer Bandliste (.csv, .txt, .ods, .xlsx) als ein Ganzes
                   hinzufügen, ihre Spalten nach ihren Namen zugeordnet
  --delimiter D    comma, semicolon, tab oder pipe (sonst aus der Datei ermittelt)
  --encoding E     utf-8 oder windows-1252 (sonst aus der Datei ermittelt)
  --duplicates S   bei einer schon vorhandenen Index-Nr.: skip (Standard), update oder add
  --sheet N        das Blatt einer Tabellenkalkulation, ab 1 (sonst das erste)
  --skip-problem-lines  Zeilen mit einer unlesbaren Zelle auslassen
                   (sonst werden sie mit leerem Feld importiert)
  --export DATEI   die vorhandenen Bänder nach Index-Nr. geordnet schreiben, mit den zuletzt
                   für Bericht exportieren gewählten Spalten; .csv, .txt oder .html nach dem Namen
  --backup DATEI   den Katalog in DATEI sichern (ein .tar.gz-Archiv); der Status
                   ist nur 0, wenn das Archiv zurückgelesen und geprüft wurde
  --restore DATEI  den Katalog durch die Sicherung in DATEI ersetzen, der jetzige
                   zuvor im Sicherungsordner abgelegt; abgelehnt, solange der
                   Katalog in einem Fenster geöffnet ist
</translation>
    </message>
    <message>
        <source>only one of --import, --export, --backup and --restore can be asked for at once.</source>
        <translation>von --import, --export, --backup und --restore lässt sich nur eines zugleich verlangen.</translation>
    </message>
    <message>
        <source>--backup and --restore take no other arguments.</source>
        <translation>--backup und --restore nehmen keine weiteren Argumente.</translation>
    </message>
    <message>
        <source>--backup and --restore take no options of the import.</source>
        <translation>--backup und --restore nehmen keine Optionen des Imports.</translation>
    </message>
    <message>
        <source>--backup and --restore need the name of a file.</source>
        <translation>--backup und --restore brauchen den Namen einer Datei.</translation>
    </message>
</context>
<context>
    <name>DbErrorBox</name>
    <message>
        <source><byte value="xd"/>
Error #</source>
        <translation><byte value="xd"/>
Fehler Nr. </translation>
    </message>
    <message>
        <source> = </source>
        <translation> = </translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Datenbankfehler</translation>
    </message>
    <message>
        <source>The change is kept: it is finished when the catalogue is next opened.</source>
        <translation>Die Änderung bleibt erhalten: Sie wird abgeschlossen, wenn der Katalog das nächste Mal geöffnet wird.</translation>
    </message>
    <message>
        <source>The change was not made: it is taken back when the catalogue is next opened.</source>
        <translation>Die Änderung wurde nicht vorgenommen: Sie wird zurückgenommen, wenn der Katalog das nächste Mal geöffnet wird.</translation>
    </message>
</context>
<context>
    <name>DeletedTapesWindow</name>
    <message>
        <source>Tapes Marked as Deleted</source>
        <translation>Als gelöscht markierte Bänder</translation>
    </message>
    <message>
        <source>Tapes marked as deleted</source>
        <translation>Als gelöscht markierte Bänder</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansehen</translation>
    </message>
    <message>
        <source>&amp;Undelete</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Item </source>
        <translation>Eintrag </translation>
    </message>
    <message>
        <source>, Key </source>
        <translation>, Schlüssel </translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>Filter by Index#, Label or comments</source>
        <translation>Nach Index-Nr., Beschriftung oder Kommentar filtern</translation>
    </message>
</context>
<context>
    <name>DelimitedReader</name>
    <message>
        <source>The file is larger than %1 MB.</source>
        <translation>Die Datei ist größer als %1 MB.</translation>
    </message>
    <message>
        <source>Line %1 has more than %2 columns.</source>
        <translation>Zeile %1 hat mehr als %2 Spalten.</translation>
    </message>
    <message>
        <source>Line %1 has a cell longer than %2 characters.</source>
        <translation>Zeile %1 hat eine Zelle mit mehr als %2 Zeichen.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Die Datei lässt sich nicht lesen: %1</translation>
    </message>
</context>
<context>
    <name>DescriptionDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>EntryWidgets</name>
    <message>
        <source>1 7/8 ips</source>
        <translation>1 7/8 ips</translation>
    </message>
    <message>
        <source>3 3/4 ips</source>
        <translation>3 3/4 ips</translation>
    </message>
    <message>
        <source>7 1/2 ips</source>
        <translation>7 1/2 ips</translation>
    </message>
    <message>
        <source>15 ips</source>
        <translation>15 ips</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>15/16 ips</source>
        <translation>15/16 ips</translation>
    </message>
    <message>
        <source>10&quot;</source>
        <translation>10&quot;</translation>
    </message>
    <message>
        <source>7&quot;</source>
        <translation>7&quot;</translation>
    </message>
    <message>
        <source>5&quot;</source>
        <translation>5&quot;</translation>
    </message>
    <message>
        <source>Half Track Mono</source>
        <translation>Halbspur mono</translation>
    </message>
    <message>
        <source>Half Track Stereo</source>
        <translation>Halbspur stereo</translation>
    </message>
    <message>
        <source>Quarter Track Mono</source>
        <translation>Viertelspur mono</translation>
    </message>
    <message>
        <source>Quarter Track Stereo</source>
        <translation>Viertelspur stereo</translation>
    </message>
    <message>
        <source>Quarter Track Quad</source>
        <translation>Viertelspur quadro</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Ausgezeichnet</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Schlecht</translation>
    </message>
    <message>
        <source>Bad</source>
        <translation>Sehr schlecht</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Export Report File</source>
        <translation>Berichtsdatei exportieren</translation>
    </message>
    <message>
        <source>Export records from the last search operation to the specified output file type.  </source>
        <translation>Exportiert die Einträge der letzten Suche in den gewählten Dateityp.  </translation>
    </message>
    <message>
        <source>The order of the records in the output file is based on the sort order of the the columns in the List View.</source>
        <translation>Die Einträge stehen in der Datei in der Reihenfolge, nach der die Liste sortiert ist.</translation>
    </message>
    <message>
        <source>Export Fields:</source>
        <translation>Felder:</translation>
    </message>
    <message>
        <source>Export File Format:</source>
        <translation>Dateiformat:</translation>
    </message>
    <message>
        <source>Comma Delimited (CSV)</source>
        <translation>Durch Kommas getrennt (CSV)</translation>
    </message>
    <message>
        <source>TAB Delimited (TXT)</source>
        <translation>Durch Tabulatoren getrennt (TXT)</translation>
    </message>
    <message>
        <source>HTML Table (HTML)</source>
        <translation>HTML-Tabelle (HTML)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Index#</source>
        <translation>Index-Nr.</translation>
    </message>
    <message>
        <source>Reel Size</source>
        <translation>Spulengröße</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Spielzeit</translation>
    </message>
    <message>
        <source>Track Format</source>
        <translation>Spurlage</translation>
    </message>
    <message>
        <source>Recording Source</source>
        <translation>Aufnahmequelle</translation>
    </message>
    <message>
        <source>Audio Quality</source>
        <translation>Tonqualität</translation>
    </message>
    <message>
        <source>Tape Condition</source>
        <translation>Bandzustand</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>With picture thumbnails</source>
        <translation>Mit Vorschaubildern</translation>
    </message>
</context>
<context>
    <name>ExportSupport</name>
    <message>
        <source>Error #</source>
        <translation>Fehler Nr. </translation>
    </message>
    <message>
        <source>Error writing export file.</source>
        <translation>Fehler beim Schreiben der Exportdatei.</translation>
    </message>
    <message>
        <source>Error opening export file.</source>
        <translation>Fehler beim Öffnen der Exportdatei.</translation>
    </message>
</context>
<context>
    <name>FileLayer</name>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a folder, a pipe or a device)</source>
        <translation>%1 ist keine gewöhnliche Datei (ein Ordner, eine Pipe oder ein Gerät)</translation>
    </message>
    <message>
        <source>%1 is larger than a file of its kind can be</source>
        <translation>%1 ist größer, als eine Datei dieser Art sein kann</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 lässt sich nicht lesen: %2</translation>
    </message>
</context>
<context>
    <name>GradeDescriptionsDialog</name>
    <message>
        <source>Condition/Quality Ratings</source>
        <translation>Bewertungen von Zustand und Qualität</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Ausgezeichnet</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Schlecht</translation>
    </message>
    <message>
        <source>Bad</source>
        <translation>Sehr schlecht</translation>
    </message>
</context>
<context>
    <name>HtmlStylePresets</name>
    <message>
        <source>Error in RemovePresets</source>
        <translation>Fehler in RemovePresets</translation>
    </message>
    <message>
        <source>9:Subscript out of range</source>
        <translation>9: Index außerhalb des Bereichs</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Import - %1</source>
        <translation>Importieren - %1</translation>
    </message>
    <message>
        <source>S&amp;heet:</source>
        <translation>&amp;Blatt:</translation>
    </message>
    <message>
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <source>Windows-1252</source>
        <translation>Windows-1252</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Vertical bar (|)</source>
        <translation>Senkrechter Strich (|)</translation>
    </message>
    <message>
        <source>First line holds the column names</source>
        <translation>Erste Zeile mit Spaltennamen</translation>
    </message>
    <message>
        <source>&amp;Encoding:</source>
        <translation>&amp;Zeichenkodierung:</translation>
    </message>
    <message>
        <source>&amp;Delimiter:</source>
        <translation>&amp;Trennzeichen:</translation>
    </message>
    <message>
        <source>Preview of the file</source>
        <translation>Vorschau der Datei</translation>
    </message>
    <message>
        <source>Problems found</source>
        <translation>Gefundene Probleme</translation>
    </message>
    <message>
        <source>Skip those lines</source>
        <translation>Diese Zeilen überspringen</translation>
    </message>
    <message>
        <source>Update the tape already there</source>
        <translation>Das vorhandene Band aktualisieren</translation>
    </message>
    <message>
        <source>Add them anyway</source>
        <translation>Trotzdem hinzufügen</translation>
    </message>
    <message>
        <source>Index# already &amp;there:</source>
        <translation>Index-Nr. schon &amp;vorhanden:</translation>
    </message>
    <message>
        <source>&amp;Import lines with problems, leaving those fields empty</source>
        <translation>Zeilen mit Problemen &amp;importieren, Felder leer</translation>
    </message>
    <message>
        <source>&amp;Store characters the catalogue lacks in their nearest form</source>
        <translation>Zeichen, die der Katalog nicht kennt, in ihrer nächsten Form &amp;speichern</translation>
    </message>
    <message>
        <source>Tapes imported</source>
        <translation>Importierte Bänder</translation>
    </message>
    <message>
        <source>Save &amp;Lines Not Imported...</source>
        <translation>Nicht importierte Zeilen s&amp;peichern...</translation>
    </message>
    <message>
        <source>&amp;Add Tapes</source>
        <translation>Bänder &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Field of column %1, &quot;%2&quot;</source>
        <translation>Feld der Spalte %1, „%2“</translation>
    </message>
    <message>
        <source>Field of column %1</source>
        <translation>Feld der Spalte %1</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Namen</translation>
    </message>
    <message>
        <source>1 tape will be added</source>
        <translation>1 Band wird hinzugefügt</translation>
    </message>
    <message>
        <source>%1 tapes will be added</source>
        <translation>%1 Bänder werden hinzugefügt</translation>
    </message>
    <message>
        <source>1 tape will be updated</source>
        <translation>1 Band wird aktualisiert</translation>
    </message>
    <message>
        <source>%1 tapes will be updated</source>
        <translation>%1 Bänder werden aktualisiert</translation>
    </message>
    <message>
        <source>1 line will be skipped</source>
        <translation>1 Zeile wird übersprungen</translation>
    </message>
    <message>
        <source>%1 lines will be skipped</source>
        <translation>%1 Zeilen werden übersprungen</translation>
    </message>
    <message>
        <source>1 line has problems.</source>
        <translation>1 Zeile hat Probleme.</translation>
    </message>
    <message>
        <source>%1 lines have problems.</source>
        <translation>%1 Zeilen haben Probleme.</translation>
    </message>
    <message>
        <source>%1 lines name an Index# already in the catalogue, %2 one that comes earlier in the file.</source>
        <translation>%1 Zeilen nennen eine Index-Nr., die schon im Katalog steht, %2 eine, die früher in der Datei vorkommt.</translation>
    </message>
    <message>
        <source>%1 lines hold characters the catalogue cannot store; their nearest forms: %2</source>
        <translation>%1 Zeilen enthalten Zeichen, die der Katalog nicht speichern kann; ihre nächsten Formen: %2</translation>
    </message>
    <message>
        <source>Line %1, column %2 (&quot;%3&quot;): %4</source>
        <translation>Zeile %1, Spalte %2 („%3“): %4</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... und %1 weitere.</translation>
    </message>
    <message>
        <source> - not imported</source>
        <translation> - nicht importiert</translation>
    </message>
    <message>
        <source>Comma-delimited (csv)</source>
        <translation>Durch Kommas getrennt (csv)</translation>
    </message>
    <message>
        <source>1 tape was added.</source>
        <translation>1 Band wurde hinzugefügt.</translation>
    </message>
    <message>
        <source>%1 tapes were added.</source>
        <translation>%1 Bänder wurden hinzugefügt.</translation>
    </message>
    <message>
        <source>1 tape was updated.</source>
        <translation>1 Band wurde aktualisiert.</translation>
    </message>
    <message>
        <source>%1 tapes were updated.</source>
        <translation>%1 Bänder wurden aktualisiert.</translation>
    </message>
    <message>
        <source>The import was stopped: %1</source>
        <translation>Der Import wurde angehalten: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The import was taken back.</source>
        <translation>Der Import wurde zurückgenommen.</translation>
    </message>
    <message>
        <source>The import could not be taken back.</source>
        <translation>Der Import ließ sich nicht zurücknehmen.</translation>
    </message>
    <message>
        <source>The import is kept and is finished when the catalogue is next opened: %1</source>
        <translation>Der Import bleibt erhalten und wird abgeschlossen, wenn der Katalog das nächste Mal geöffnet wird: %1</translation>
    </message>
    <message>
        <source>The import is taken back when the catalogue is next opened.</source>
        <translation>Der Import wird zurückgenommen, wenn der Katalog das nächste Mal geöffnet wird.</translation>
    </message>
</context>
<context>
    <name>ImportSession</name>
    <message>
        <source>The sheet cannot be read out: %1</source>
        <translation>Das Blatt lässt sich nicht auslesen: %1</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB.</source>
        <translation>Die Datei ist größer als %1 MB.</translation>
    </message>
    <message>
        <source>Choose a column for Index# or for Label: a tape needs at least one of them.</source>
        <translation>Wählen Sie eine Spalte für die Index-Nr. oder die Beschriftung: ein Band braucht mindestens eines davon.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 lässt sich nicht schreiben: %2</translation>
    </message>
</context>
<context>
    <name>ImportSource</name>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>%1 is not a file that can be imported (a folder, pipe or device).</source>
        <translation>%1 ist keine Datei, die sich importieren lässt (ein Ordner, eine Pipe oder ein Gerät).</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Die Datei lässt sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB.</source>
        <translation>Die Datei ist größer als %1 MB.</translation>
    </message>
</context>
<context>
    <name>InstanceFolder</name>
    <message>
        <source>no private folder can be made in %1: %2</source>
        <translation>in %1 lässt sich kein privater Ordner anlegen: %2</translation>
    </message>
    <message>
        <source>the folder made in %1 is not private</source>
        <translation>der in %1 angelegte Ordner ist nicht privat</translation>
    </message>
</context>
<context>
    <name>JobProgressDialog</name>
    <message>
        <source>Printing or Searching</source>
        <translation>Drucken oder Suchen</translation>
    </message>
    <message>
        <source>Searching or Printing...</source>
        <translation>Suche oder Druck läuft...</translation>
    </message>
    <message>
        <source>Printing Page # or # documents found</source>
        <translation>Drucke Seite # oder # Dokumente gefunden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Searching database...</source>
        <translation>Datenbank wird durchsucht...</translation>
    </message>
</context>
<context>
    <name>LabelDialogs</name>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Spread across</source>
        <translation>Über die Breite verteilt</translation>
    </message>
</context>
<context>
    <name>LabelFile</name>
    <message>
        <source>The value of &quot;%1&quot; is not a number from %2 to %3.</source>
        <translation>Der Wert von „%1“ ist keine Zahl von %2 bis %3.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not a whole number.</source>
        <translation>Der Wert von „%1“ ist keine ganze Zahl.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not true or false.</source>
        <translation>Der Wert von „%1“ ist weder true noch false.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not a text of at most %2 characters.</source>
        <translation>Der Wert von „%1“ ist kein Text von höchstens %2 Zeichen.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not known: %2</source>
        <translation>Der Wert von „%1“ ist unbekannt: %2</translation>
    </message>
    <message>
        <source>A label size is not a pair of numbers.</source>
        <translation>Eine Etikettengröße ist kein Zahlenpaar.</translation>
    </message>
    <message>
        <source>A label size is out of range.</source>
        <translation>Eine Etikettengröße liegt außerhalb des Bereichs.</translation>
    </message>
    <message>
        <source>The paper &quot;%1&quot; is not A4 or Letter.</source>
        <translation>Das Papier „%1“ ist weder A4 noch Letter.</translation>
    </message>
    <message>
        <source>A sheet has no name.</source>
        <translation>Ein Bogen hat keinen Namen.</translation>
    </message>
    <message>
        <source>A layout has no name.</source>
        <translation>Ein Layout hat keinen Namen.</translation>
    </message>
    <message>
        <source>A layout has more than %1 fields.</source>
        <translation>Ein Layout hat mehr als %1 Felder.</translation>
    </message>
    <message>
        <source>It is not a valid JSON file (%1 at byte %2).</source>
        <translation>Es ist keine gültige JSON-Datei (%1 bei Byte %2).</translation>
    </message>
    <message>
        <source>It holds no settings object.</source>
        <translation>Es enthält kein Objekt mit Einstellungen.</translation>
    </message>
    <message>
        <source>It was written in format %1, which this version does not read.</source>
        <translation>Es wurde im Format %1 geschrieben, das diese Version nicht liest.</translation>
    </message>
    <message>
        <source>It has more than %1 sheets.</source>
        <translation>Es hat mehr als %1 Bögen.</translation>
    </message>
    <message>
        <source>It has more than %1 layouts.</source>
        <translation>Es hat mehr als %1 Layouts.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>It is larger than a label layouts file can be.</source>
        <translation>Es ist größer, als eine Datei mit Etikettenlayouts sein kann.</translation>
    </message>
    <message>
        <source>The label layouts file could not be read:<byte value="xd"/>
%1<byte value="xd"/>
%2<byte value="xd"/>
The built-in layouts are used; the file is kept as &quot;%3&quot; when the layouts are next saved.</source>
        <translation>Die Datei mit den Etikettenlayouts ließ sich nicht lesen:<byte value="xd"/>
%1<byte value="xd"/>
%2<byte value="xd"/>
Es werden die eingebauten Layouts verwendet; die Datei wird beim nächsten Speichern der Layouts als „%3“ aufbewahrt.</translation>
    </message>
    <message>
        <source>The label layouts could not be saved to &quot;%1&quot;:<byte value="xd"/>
%2</source>
        <translation>Die Etikettenlayouts ließen sich nicht in „%1“ speichern:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>The damaged label layouts file could not be kept as &quot;%1&quot;:<byte value="xd"/>
%2</source>
        <translation>Die beschädigte Datei mit den Etikettenlayouts ließ sich nicht als „%1“ aufbewahren:<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>LabelGeometry</name>
    <message>
        <source>A4 plain paper</source>
        <translation>A4-Normalpapier</translation>
    </message>
    <message>
        <source>Letter plain paper</source>
        <translation>Letter-Normalpapier</translation>
    </message>
    <message>
        <source>A4, 3 x 7 labels of 63.5 x 38.1 mm</source>
        <translation>A4, 3 x 7 Etiketten zu 63,5 x 38,1 mm</translation>
    </message>
    <message>
        <source>A4, 2 x 7 labels of 99.1 x 38.1 mm</source>
        <translation>A4, 2 x 7 Etiketten zu 99,1 x 38,1 mm</translation>
    </message>
    <message>
        <source>A4, 4 x 5 round labels of 40 mm</source>
        <translation>A4, 4 x 5 runde Etiketten zu 40 mm</translation>
    </message>
    <message>
        <source>Letter, 3 x 10 labels of 2 5/8 x 1 in</source>
        <translation>Letter, 3 x 10 Etiketten zu 2 5/8 x 1 Zoll</translation>
    </message>
    <message>
        <source>Letter, 2 x 5 labels of 4 x 2 in</source>
        <translation>Letter, 2 x 5 Etiketten zu 4 x 2 Zoll</translation>
    </message>
    <message>
        <source>A size of the labels or the sheet is out of range.</source>
        <translation>Eine Größe der Etiketten oder des Bogens liegt außerhalb des Bereichs.</translation>
    </message>
    <message>
        <source>A sheet holds 1 to %1 labels across and 1 to %2 down.</source>
        <translation>Ein Bogen hat 1 bis %1 Etiketten nebeneinander und 1 bis %2 untereinander.</translation>
    </message>
    <message>
        <source>The label has no size.</source>
        <translation>Das Etikett hat keine Größe.</translation>
    </message>
    <message>
        <source>The labels do not fit on the sheet: labels of %1 x %2 mm, paper of %3 x %4 mm.</source>
        <translation>Die Etiketten passen nicht auf den Bogen: Etiketten zu %1 x %2 mm, Papier zu %3 x %4 mm.</translation>
    </message>
</context>
<context>
    <name>LabelLayout</name>
    <message>
        <source>Index#</source>
        <translation>Index-Nr.</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>Reel Size</source>
        <translation>Spulengröße</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Track Format</source>
        <translation>Spurlage</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Spielzeit</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Tape Condition</source>
        <translation>Bandzustand</translation>
    </message>
    <message>
        <source>Audio Quality</source>
        <translation>Tonqualität</translation>
    </message>
    <message>
        <source>Comments (track list)</source>
        <translation>Kommentare (Titelliste)</translation>
    </message>
    <message>
        <source>Spine strip</source>
        <translation>Rückenstreifen</translation>
    </message>
    <message>
        <source>Front card</source>
        <translation>Vorderkarte</translation>
    </message>
    <message>
        <source>Reel hub label</source>
        <translation>Etikett für die Spulennabe</translation>
    </message>
    <message>
        <source>5&quot; box</source>
        <translation>5&quot;-Schachtel</translation>
    </message>
    <message>
        <source>7&quot; box</source>
        <translation>7&quot;-Schachtel</translation>
    </message>
    <message>
        <source>10½&quot; box</source>
        <translation>10½&quot;-Schachtel</translation>
    </message>
    <message>
        <source>Spine</source>
        <translation>Rücken</translation>
    </message>
    <message>
        <source>Reel hub</source>
        <translation>Spulennabe</translation>
    </message>
    <message>
        <source> ft</source>
        <translation> Fuß</translation>
    </message>
    <message>
        <source> min</source>
        <translation> Min.</translation>
    </message>
</context>
<context>
    <name>LabelLayoutDialog</name>
    <message>
        <source>Label Layout</source>
        <translation>Etikettenlayout</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Art:</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Felder</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Same line</source>
        <translation>Gleiche Zeile</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>&amp;Add Field</source>
        <translation>Feld hin&amp;zufügen</translation>
    </message>
    <message>
        <source>&amp;Remove Field</source>
        <translation>Feld &amp;entfernen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Shrink texts to at &amp;least:</source>
        <translation>Texte verkleinern bis &amp;mindestens:</translation>
    </message>
    <message>
        <source>&amp;Edge inside the label:</source>
        <translation>&amp;Rand innerhalb des Etiketts:</translation>
    </message>
    <message>
        <source>&amp;Centre the texts from top to bottom</source>
        <translation>Texte senkrecht zen&amp;trieren</translation>
    </message>
    <message>
        <source>Size in points</source>
        <translation>Größe in Punkt</translation>
    </message>
    <message>
        <source>The layout needs a name.</source>
        <translation>Das Layout braucht einen Namen.</translation>
    </message>
    <message>
        <source>There is already a layout named &quot;%1&quot;.</source>
        <translation>Es gibt schon ein Layout namens „%1“.</translation>
    </message>
</context>
<context>
    <name>LabelSampleView</name>
    <message>
        <source>Sample label</source>
        <translation>Musteretikett</translation>
    </message>
    <message>
        <source>Some text is shortened to fit</source>
        <translation>Manche Texte sind gekürzt, damit sie passen</translation>
    </message>
</context>
<context>
    <name>LabelsWindow</name>
    <message>
        <source>Choose a layout and a sheet.</source>
        <translation>Wählen Sie ein Layout und einen Bogen.</translation>
    </message>
    <message>
        <source>There are no tapes to label.</source>
        <translation>Es gibt keine Bänder zu beschriften.</translation>
    </message>
    <message>
        <source>1 label</source>
        <translation>1 Etikett</translation>
    </message>
    <message>
        <source>%1 labels</source>
        <translation>%1 Etiketten</translation>
    </message>
    <message>
        <source>1 sheet</source>
        <translation>1 Bogen</translation>
    </message>
    <message>
        <source>%1 sheets</source>
        <translation>%1 Bögen</translation>
    </message>
    <message>
        <source>Print Labels</source>
        <translation>Etiketten drucken</translation>
    </message>
    <message>
        <source>Tapes</source>
        <translation>Bänder</translation>
    </message>
    <message>
        <source>The &amp;selected tape</source>
        <translation>Das &amp;gewählte Band</translation>
    </message>
    <message>
        <source>All &amp;listed tapes (%1)</source>
        <translation>Alle &amp;aufgelisteten Bänder (%1)</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>A&amp;rt:</translation>
    </message>
    <message>
        <source>&amp;Box:</source>
        <translation>&amp;Schachtel:</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Label &amp;width:</source>
        <translation>&amp;Breite des Etiketts:</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Neu...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>B&amp;earbeiten...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>New layout</source>
        <translation>Neues Layout</translation>
    </message>
    <message>
        <source>Edit layout</source>
        <translation>Layout bearbeiten</translation>
    </message>
    <message>
        <source>Delete layout</source>
        <translation>Layout löschen</translation>
    </message>
    <message>
        <source>La&amp;yout:</source>
        <translation>La&amp;yout:</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Bogen</translation>
    </message>
    <message>
        <source>Ed&amp;it...</source>
        <translation>Bearbe&amp;iten...</translation>
    </message>
    <message>
        <source>New sheet</source>
        <translation>Neuer Bogen</translation>
    </message>
    <message>
        <source>Edit sheet</source>
        <translation>Bogen bearbeiten</translation>
    </message>
    <message>
        <source>Delete sheet</source>
        <translation>Bogen löschen</translation>
    </message>
    <message>
        <source>S&amp;heet:</source>
        <translation>B&amp;ogen:</translation>
    </message>
    <message>
        <source>S&amp;tart at label:</source>
        <translation>Beginnen bei E&amp;tikett:</translation>
    </message>
    <message>
        <source>&amp;Cutting lines round the labels</source>
        <translation>S&amp;chnittlinien um die Etiketten</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Druck&amp;vorschau...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Als PD&amp;F speichern...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Label of the tape</source>
        <translation>Etikett des Bandes</translation>
    </message>
    <message>
        <source>Side A<byte value="xd"/>
1. First track<byte value="xd"/>
2. Second track</source>
        <translation>Seite A<byte value="xd"/>
1. Erster Titel<byte value="xd"/>
2. Zweiter Titel</translation>
    </message>
    <message>
        <source>row %1, column %2 of %3 x %4</source>
        <translation>Zeile %1, Spalte %2 von %3 x %4</translation>
    </message>
    <message>
        <source> on </source>
        <translation> auf </translation>
    </message>
    <message>
        <source>, the paper turned sideways</source>
        <translation>, das Papier quer</translation>
    </message>
    <message>
        <source>There is no layout for this kind of label; make one with New.</source>
        <translation>Für diese Art Etikett gibt es kein Layout; legen Sie eines mit Neu an.</translation>
    </message>
    <message>
        <source>The labels could not be printed.</source>
        <translation>Die Etiketten ließen sich nicht drucken.</translation>
    </message>
    <message>
        <source>The labels could not be written to the PDF file.<byte value="xd"/>
</source>
        <translation>Die Etiketten ließen sich nicht in die PDF-Datei schreiben.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>New layout %1</source>
        <translation>Neues Layout %1</translation>
    </message>
    <message>
        <source>Delete the layout &quot;%1&quot;?</source>
        <translation>Das Layout „%1“ löschen?</translation>
    </message>
    <message>
        <source>New sheet %1</source>
        <translation>Neuer Bogen %1</translation>
    </message>
    <message>
        <source>Delete the sheet &quot;%1&quot;?</source>
        <translation>Den Bogen „%1“ löschen?</translation>
    </message>
    <message>
        <source>Label hei&amp;ght:</source>
        <translation>&amp;Höhe des Etiketts:</translation>
    </message>
    <message>
        <source>Vondle - Tape Labels (%1)</source>
        <translation>Vondle - Bandetiketten (%1)</translation>
    </message>
</context>
<context>
    <name>LimitedEdits</name>
    <message>
        <source>The catalogue cannot store the character &quot;%1&quot; (U+%2).</source>
        <translation>Der Katalog kann das Zeichen „%1“ (U+%2) nicht speichern.</translation>
    </message>
    <message>
        <source>The pasted text was cut: %1 of its %2 characters fit, %3 were left out.</source>
        <translation>Der eingefügte Text wurde gekürzt: %1 seiner %2 Zeichen passen, %3 wurden weggelassen.</translation>
    </message>
</context>
<context>
    <name>ListRows</name>
    <message>
        <source>Index#</source>
        <translation>Index-Nr.</translation>
    </message>
    <message>
        <source>Reel</source>
        <translation>Spule</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Spielzeit</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>Index #</source>
        <translation>Index-Nr.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>0% Fragmented</source>
        <translation>0 % fragmentiert</translation>
    </message>
    <message>
        <source>% Fragmented</source>
        <translation> % fragmentiert</translation>
    </message>
    <message>
        <source>%1K</source>
        <translation>%1K</translation>
    </message>
    <message>
        <source> tape </source>
        <translation> Band </translation>
    </message>
    <message>
        <source> tapes </source>
        <translation> Bänder </translation>
    </message>
    <message>
        <source>found</source>
        <translation>gefunden</translation>
    </message>
    <message>
        <source>Item </source>
        <translation>Eintrag </translation>
    </message>
    <message>
        <source>, Key </source>
        <translation>, Schlüssel </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>Export &amp;Report...</source>
        <translation>Bericht e&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Print Report...</source>
        <translation>Bericht &amp;drucken...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Tapes</source>
        <translation>&amp;Bänder</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;View...</source>
        <translation>&amp;Ansehen...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Undelete...</source>
        <translation>&amp;Wiederherstellen...</translation>
    </message>
    <message>
        <source>&amp;Search...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>&amp;Load All Records</source>
        <translation>Alle &amp;Einträge laden</translation>
    </message>
    <message>
        <source>T&amp;ools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>Tool &amp;Options...</source>
        <translation>Werkzeug&amp;einstellungen...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help on Vondle...</source>
        <translation>Hilfe zu Vondle...</translation>
    </message>
    <message>
        <source>&amp;About Vondle...</source>
        <translation>Ü&amp;ber Vondle...</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Hin&amp;zufügen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansehen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Bearb&amp;eiten</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Load All</source>
        <translation>Alle &amp;laden</translation>
    </message>
    <message>
        <source>Tapes</source>
        <translation>Bänder</translation>
    </message>
    <message>
        <source>Item Info ( * = modified since last purge)</source>
        <translation>Eintrag ( * = seit dem letzten Bereinigen geändert)</translation>
    </message>
    <message>
        <source>Record Count (Non Deleted / Total)</source>
        <translation>Anzahl der Einträge (nicht gelöscht / gesamt)</translation>
    </message>
    <message>
        <source>Database Size in KBytes</source>
        <translation>Größe der Datenbank in KByte</translation>
    </message>
    <message>
        <source>Database Fragmentation</source>
        <translation>Fragmentierung der Datenbank</translation>
    </message>
    <message>
        <source>Search Status</source>
        <translation>Suchstatus</translation>
    </message>
    <message>
        <source>Vondle - </source>
        <translation>Vondle - </translation>
    </message>
    <message>
        <source>Reel Report.</source>
        <translation>Bandbericht.</translation>
    </message>
    <message>
        <source>Export File (</source>
        <translation>Exportdatei (</translation>
    </message>
    <message>
        <source>Tool Error</source>
        <translation>Werkzeugfehler</translation>
    </message>
    <message>
        <source>Error Launching tool:</source>
        <translation>Fehler beim Starten des Werkzeugs:</translation>
    </message>
    <message>
        <source>Error #</source>
        <translation>Fehler Nr. </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>&amp;Undo Import</source>
        <translation>Import &amp;rückgängig machen</translation>
    </message>
    <message>
        <source>&amp;Back Up Catalogue...</source>
        <translation>Katalog &amp;sichern...</translation>
    </message>
    <message>
        <source>Re&amp;store Catalogue...</source>
        <translation>Katalog wieder&amp;herstellen...</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation>S&amp;tatistik...</translation>
    </message>
    <message>
        <source>Tape Lists</source>
        <translation>Bandlisten</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Vondle Backup %1.tar.gz</source>
        <translation>Vondle-Sicherung %1.tar.gz</translation>
    </message>
    <message>
        <source>Vondle Backup</source>
        <translation>Vondle-Sicherung</translation>
    </message>
    <message>
        <source>Backing up the catalogue...</source>
        <translation>Der Katalog wird gesichert...</translation>
    </message>
    <message>
        <source>The catalogue was backed up to %1.</source>
        <translation>Der Katalog wurde in %1 gesichert.</translation>
    </message>
    <message>
        <source>The backup failed: %1</source>
        <translation>Die Sicherung ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The catalogue was not changed.</source>
        <translation>Der Katalog wurde nicht geändert.</translation>
    </message>
    <message>
        <source>Checking the backup...</source>
        <translation>Die Sicherung wird geprüft...</translation>
    </message>
    <message>
        <source>The backup cannot be restored: %1</source>
        <translation>Die Sicherung lässt sich nicht wiederherstellen: %1</translation>
    </message>
    <message>
        <source>Replace the catalogue with the backup of %1 (1 tape)?</source>
        <translation>Den Katalog durch die Sicherung vom %1 ersetzen (1 Band)?</translation>
    </message>
    <message>
        <source>Replace the catalogue with the backup of %1 (%2 tapes)?</source>
        <translation>Den Katalog durch die Sicherung vom %1 ersetzen (%2 Bänder)?</translation>
    </message>
    <message>
        <source>The current catalogue is first saved in the backups folder.</source>
        <translation>Der jetzige Katalog wird zuerst im Sicherungsordner gespeichert.</translation>
    </message>
    <message>
        <source>Restore Catalogue</source>
        <translation>Katalog wiederherstellen</translation>
    </message>
    <message>
        <source>The current catalogue cannot be saved first: %1</source>
        <translation>Der jetzige Katalog lässt sich nicht zuerst speichern: %1</translation>
    </message>
    <message>
        <source>The catalogue was restored (1 tape).</source>
        <translation>Der Katalog wurde wiederhergestellt (1 Band).</translation>
    </message>
    <message>
        <source>The catalogue was restored (%1 tapes).</source>
        <translation>Der Katalog wurde wiederhergestellt (%1 Bänder).</translation>
    </message>
    <message>
        <source>Filter by Index#, Label or comments (Ctrl+F)</source>
        <translation>Nach Index-Nr., Beschriftung oder Kommentar filtern (Strg+F)</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Print La&amp;bels...</source>
        <translation>Etiketten &amp;drucken...</translation>
    </message>
    <message>
        <source>No tapes yet. Press Add (Ctrl+A) to catalogue the first one.</source>
        <translation>Noch keine Bänder. Drücken Sie Hinzufügen (Strg+A), um das erste zu erfassen.</translation>
    </message>
    <message>
        <source>No tapes match the filter.</source>
        <translation>Kein Band passt zum Filter.</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Bul&amp;k Edit...</source>
        <translation>&amp;Mehrere bearbeiten...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Edit of %1</source>
        <translation>Bearbeiten von %1</translation>
    </message>
    <message>
        <source>Add of 1 tape</source>
        <translation>Hinzufügen von 1 Band</translation>
    </message>
    <message>
        <source>Add of %1 tapes</source>
        <translation>Hinzufügen von %1 Bändern</translation>
    </message>
    <message>
        <source>Delete of 1 tape</source>
        <translation>Löschen von 1 Band</translation>
    </message>
    <message>
        <source>Delete of %1 tapes</source>
        <translation>Löschen von %1 Bändern</translation>
    </message>
    <message>
        <source>Bulk Edit</source>
        <translation>Mehrere Bänder bearbeiten</translation>
    </message>
    <message>
        <source>Change the checked fields of 1 tape?</source>
        <translation>Die angekreuzten Felder von 1 Band ändern?</translation>
    </message>
    <message>
        <source>Change the checked fields of %1 tapes?</source>
        <translation>Die angekreuzten Felder von %1 Bändern ändern?</translation>
    </message>
    <message>
        <source>Bulk Edit of 1 tape</source>
        <translation>Bearbeiten von 1 Band</translation>
    </message>
    <message>
        <source>Bulk Edit of %1 tapes</source>
        <translation>Bearbeiten von %1 Bändern</translation>
    </message>
    <message>
        <source>The comments of 1 tape had no room for all of the text; it was cut.</source>
        <translation>Die Kommentare von 1 Band hatten nicht Platz für den ganzen Text; er wurde gekürzt.</translation>
    </message>
    <message>
        <source>The comments of %1 tapes had no room for all of the text; it was cut.</source>
        <translation>Die Kommentare von %1 Bändern hatten nicht Platz für den ganzen Text; er wurde gekürzt.</translation>
    </message>
    <message>
        <source>Undelete of 1 tape</source>
        <translation>Wiederherstellen von 1 Band</translation>
    </message>
    <message>
        <source>Undelete of %1 tapes</source>
        <translation>Wiederherstellen von %1 Bändern</translation>
    </message>
    <message>
        <source>A restore of the catalogue was interrupted; it has now been finished.</source>
        <translation>Eine Wiederherstellung des Katalogs wurde unterbrochen; sie ist jetzt abgeschlossen.</translation>
    </message>
    <message>
        <source>A restore of the catalogue was interrupted; the catalogue is as it was before it.</source>
        <translation>Eine Wiederherstellung des Katalogs wurde unterbrochen; der Katalog ist wie vor ihr.</translation>
    </message>
    <message>
        <source>A restore of the catalogue was interrupted and cannot be finished: %1</source>
        <translation>Eine Wiederherstellung des Katalogs wurde unterbrochen und lässt sich nicht abschließen: %1</translation>
    </message>
    <message>
        <source>The catalogue is not opened, so that none of its files is lost.</source>
        <translation>Der Katalog wird nicht geöffnet, damit keine seiner Dateien verloren geht.</translation>
    </message>
    <message>
        <source>Export S&amp;elected...</source>
        <translation>Ausge&amp;wählte exportieren...</translation>
    </message>
    <message>
        <source>Print Se&amp;lected...</source>
        <translation>Ausgewählte dr&amp;ucken...</translation>
    </message>
    <message>
        <source>Selected Reels.</source>
        <translation>Ausgewählte Bänder.</translation>
    </message>
    <message>
        <source>Printing 1 tape</source>
        <translation>1 Band wird gedruckt</translation>
    </message>
    <message>
        <source>Printing %1 tapes</source>
        <translation>%1 Bänder werden gedruckt</translation>
    </message>
    <message>
        <source>Vondle - 1 tape</source>
        <translation>Vondle - 1 Band</translation>
    </message>
    <message>
        <source>Vondle - %1 tapes</source>
        <translation>Vondle - %1 Bänder</translation>
    </message>
    <message>
        <source>Saved Sea&amp;rches</source>
        <translation>&amp;Gespeicherte Suchen</translation>
    </message>
    <message>
        <source>These files could not be read:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
The defaults are used in their place, and the files are left as they are.</source>
        <translation>Diese Dateien ließen sich nicht lesen:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
An ihrer Stelle gelten die Standardwerte; die Dateien bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>The catalogue is open in a window of Vondle, so it was not purged.<byte value="xd"/>
Close that window, then purge again.</source>
        <translation>Der Katalog ist in einem Fenster von Vondle geöffnet und wurde daher nicht bereinigt.<byte value="xd"/>
Schließen Sie dieses Fenster und bereinigen Sie dann erneut.</translation>
    </message>
    <message>
        <source>Vondle cannot make sure that it runs only once: %1</source>
        <translation>Vondle kann nicht sicherstellen, dass es nur einmal läuft: %1</translation>
    </message>
    <message>
        <source>It ends, so that two copies never change the catalogue at once.</source>
        <translation>Es wird beendet, damit nie zwei Kopien den Katalog gleichzeitig ändern.</translation>
    </message>
    <message>
        <source>Vondle</source>
        <translation>Vondle</translation>
    </message>
    <message>
        <source>No tapes match the saved search &quot;%1&quot;.</source>
        <translation>Kein Band passt zur gespeicherten Suche „%1“.</translation>
    </message>
    <message>
        <source>The automatic backup into %1 failed: %2</source>
        <translation>Die automatische Sicherung in %1 ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Vondle closes all the same; the catalogue itself is not changed, and the next close tries again.</source>
        <translation>Vondle wird trotzdem beendet; der Katalog selbst ist unverändert, und beim nächsten Beenden wird es erneut versucht.</translation>
    </message>
    <message>
        <source>&amp;Manage Saved Searches...</source>
        <translation>Gespeicherte Suchen &amp;verwalten...</translation>
    </message>
    <message>
        <source>The selected tapes could not be printed.</source>
        <translation>Die ausgewählten Bänder konnten nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>The selected tapes could not be written to the PDF file.</source>
        <translation>Die ausgewählten Bänder konnten nicht in die PDF-Datei geschrieben werden.</translation>
    </message>
    <message>
        <source>The catalogue was closed, so that nothing is written over the change before it is finished. Close Vondle and start it again.</source>
        <translation>Der Katalog wurde geschlossen, damit nichts über die Änderung geschrieben wird, bevor sie abgeschlossen ist. Beenden Sie Vondle und starten Sie es erneut.</translation>
    </message>
    <message>
        <source>Tidying up after the restore did not finish: %1. The restored catalogue is safe on the disk; the files the restore set aside are removed when Vondle next starts.</source>
        <translation>Das Aufräumen nach der Wiederherstellung wurde nicht abgeschlossen: %1. Der wiederhergestellte Katalog ist sicher auf dem Datenträger; die Dateien, die die Wiederherstellung beiseitegelegt hat, werden beim nächsten Start von Vondle entfernt.</translation>
    </message>
    <message>
        <source>The catalogue was closed, so that nothing is written before the stopped change is taken back. Close Vondle and start it again.</source>
        <translation>Der Katalog wurde geschlossen, damit nichts geschrieben wird, bevor die abgebrochene Änderung zurückgenommen ist. Beenden Sie Vondle und starten Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>PageLayout</name>
    <message>
        <source>Page </source>
        <translation>Seite </translation>
    </message>
</context>
<context>
    <name>PictureStore</name>
    <message>
        <source>The picture &quot;%1&quot; is missing.</source>
        <translation>Das Bild „%1“ fehlt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a picture: %2</source>
        <translation>„%1“ lässt sich nicht als Bild lesen: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large a picture to show (%2 x %3 pixels).</source>
        <translation>„%1“ ist ein zu großes Bild zum Anzeigen (%2 x %3 Pixel).</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>It is larger than a pictures list can be.</source>
        <translation>Es ist größer, als eine Bilderliste sein kann.</translation>
    </message>
    <message>
        <source>It is not a valid JSON file.</source>
        <translation>Es ist keine gültige JSON-Datei.</translation>
    </message>
    <message>
        <source>It was written in a format this version does not read.</source>
        <translation>Es wurde in einem Format geschrieben, das diese Version nicht liest.</translation>
    </message>
    <message>
        <source>A tape&apos;s entry is not valid: %1</source>
        <translation>Der Eintrag eines Bandes ist ungültig: %1</translation>
    </message>
    <message>
        <source>A picture&apos;s entry is not valid: %1</source>
        <translation>Der Eintrag eines Bildes ist ungültig: %1</translation>
    </message>
    <message>
        <source>The pictures list &quot;%1&quot; could not be read:<byte value="xd"/>
%2<byte value="xd"/>
No pictures are shown or changed until it is mended or removed.</source>
        <translation>Die Bilderliste „%1“ ließ sich nicht lesen:<byte value="xd"/>
%2<byte value="xd"/>
Es werden keine Bilder gezeigt oder geändert, bis sie repariert oder entfernt ist.</translation>
    </message>
    <message>
        <source>The pictures folder &quot;%1&quot; could not be made.</source>
        <translation>Der Bilderordner „%1“ ließ sich nicht anlegen.</translation>
    </message>
    <message>
        <source>The pictures list &quot;%1&quot; could not be saved:<byte value="xd"/>
%2</source>
        <translation>Die Bilderliste „%1“ ließ sich nicht speichern:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>A tape keeps at most %1 pictures.</source>
        <translation>Ein Band hat höchstens %1 Bilder.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found.</source>
        <translation>„%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file.</source>
        <translation>„%1“ ist keine Datei.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2 MB, too large for a picture.</source>
        <translation>„%1“ ist größer als %2 MB, zu groß für ein Bild.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read: %2</source>
        <translation>„%1“ ließ sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture Vondle can read (PNG, JPEG, WebP and the other kinds Qt reads).</source>
        <translation>„%1“ ist kein Bild, das Vondle lesen kann (PNG, JPEG, WebP und die anderen Arten, die Qt liest).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has too many pixels (%2 x %3); make it smaller first.</source>
        <translation>„%1“ hat zu viele Pixel (%2 x %3); verkleinern Sie es zuerst.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied into the pictures folder:<byte value="xd"/>
%2</source>
        <translation>„%1“ ließ sich nicht in den Bilderordner kopieren:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>The pictures list waits for a purge from %1 to %2 records, but the catalogue holds %3; the pictures are left as they were.</source>
        <translation>Die Bilderliste wartet auf ein Bereinigen von %1 auf %2 Einträge, aber der Katalog hat %3; die Bilder bleiben, wie sie waren.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be made.</source>
        <translation>Der Ordner „%1“ ließ sich nicht anlegen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written:<byte value="xd"/>
%2</source>
        <translation>„%1“ ließ sich nicht schreiben:<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>PictureViewDialog</name>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Fit Window</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Picture: %1</source>
        <translation>Bild: %1</translation>
    </message>
    <message>
        <source>The picture</source>
        <translation>Das Bild</translation>
    </message>
</context>
<context>
    <name>PicturesPanel</name>
    <message>
        <source>Pictures (drop files here):</source>
        <translation>Bilder (Dateien hierher ziehen):</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>A&amp;dd Picture...</source>
        <translation>Bild hinz&amp;ufügen...</translation>
    </message>
    <message>
        <source>Remove Picture</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>Caption...</source>
        <translation>Bildunterschrift...</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Bildunterschrift</translation>
    </message>
    <message>
        <source>Caption of the picture:</source>
        <translation>Bildunterschrift des Bildes:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture Vondle can read (PNG, JPEG, WebP and the other kinds Qt reads).</source>
        <translation>„%1“ ist kein Bild, das Vondle lesen kann (PNG, JPEG, WebP und die anderen Arten, die Qt liest).</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Load all records on application startup</source>
        <translation>&amp;Beim Programmstart alle Einträge laden</translation>
    </message>
    <message>
        <source>Auto &amp;sort on Index field after search operation</source>
        <translation>Nach einer Suche automatisch nach Index &amp;sortieren</translation>
    </message>
    <message>
        <source>Auto &amp;fill comments field when adding a tape</source>
        <translation>Kommentarfeld beim Hinzufügen eines Bandes automatisch &amp;ausfüllen</translation>
    </message>
    <message>
        <source>&amp;Text...</source>
        <translation>&amp;Text...</translation>
    </message>
    <message>
        <source>Tools:</source>
        <translation>Werkzeuge:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Use custom Track Format descriptions</source>
        <translation>Eigene Bezeichnungen der Spurlagen verwenden</translation>
    </message>
    <message>
        <source>Customize...</source>
        <translation>Anpassen...</translation>
    </message>
    <message>
        <source>Use custom Condition/Quality ratings</source>
        <translation>Eigene Bewertungen von Zustand und Qualität verwenden</translation>
    </message>
    <message>
        <source>Use custom HTML report table style</source>
        <translation>Eigenen Stil der HTML-Berichtstabelle verwenden</translation>
    </message>
    <message>
        <source>Use custom time format</source>
        <translation>Eigenes Zeitformat verwenden</translation>
    </message>
    <message>
        <source> tool</source>
        <translation> Werkzeug</translation>
    </message>
    <message>
        <source> tools</source>
        <translation> Werkzeuge</translation>
    </message>
    <message>
        <source>Automatic backup</source>
        <translation>Automatische Sicherung</translation>
    </message>
    <message>
        <source>&amp;Back up the catalogue when closing:</source>
        <translation>Katalog beim Beenden si&amp;chern:</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Einmal am Tag</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Einmal in der Woche</translation>
    </message>
    <message>
        <source>Backups &amp;kept:</source>
        <translation>Aufbewahrte Sicherun&amp;gen:</translation>
    </message>
    <message>
        <source>&amp;Appearance:</source>
        <translation>&amp;Erscheinungsbild:</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>System follows the desktop&apos;s light or dark setting.</source>
        <translation>System folgt der hellen oder dunklen Einstellung der Arbeitsumgebung.</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>Printing </source>
        <translation>Drucke </translation>
    </message>
    <message>
        <source>PDF Document (pdf)</source>
        <translation>PDF-Dokument (pdf)</translation>
    </message>
    <message>
        <source>Unable to create the PDF file.<byte value="xd"/>
</source>
        <translation>Die PDF-Datei lässt sich nicht anlegen.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The description could not be printed.</source>
        <translation>Die Beschreibung konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>The description could not be written to the PDF file.<byte value="xd"/>
</source>
        <translation>Die Beschreibung konnte nicht in die PDF-Datei geschrieben werden.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The printer %1 is not accepting jobs.</source>
        <translation>Der Drucker %1 nimmt keine Aufträge an.</translation>
    </message>
    <message>
        <source>The printer %1 is stopped.</source>
        <translation>Der Drucker %1 ist angehalten.</translation>
    </message>
    <message>
        <source>The printer %1 did not take the job.</source>
        <translation>Der Drucker %1 hat den Auftrag nicht angenommen.</translation>
    </message>
    <message>
        <source>The printer %1 ended the job before it was printed.</source>
        <translation>Der Drucker %1 hat den Auftrag beendet, bevor er gedruckt war.</translation>
    </message>
</context>
<context>
    <name>PrintPreviewWindow</name>
    <message>
        <source>The page as it will be printed</source>
        <translation>Die Seite, wie sie gedruckt wird</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Vorige Seite</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Scroll the page sideways</source>
        <translation>Seite seitwärts rollen</translation>
    </message>
    <message>
        <source>Scroll the page up and down</source>
        <translation>Seite auf und ab rollen</translation>
    </message>
    <message>
        <source>Page </source>
        <translation>Seite </translation>
    </message>
    <message>
        <source> of </source>
        <translation> von </translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>Auf Breite einpassen</translation>
    </message>
</context>
<context>
    <name>Purge</name>
    <message>
        <source>Purge Database</source>
        <translation>Datenbank bereinigen</translation>
    </message>
    <message>
        <source>You have selected to purge the database of all<byte value="xd"/>
tapes that were marked as being deleted.<byte value="xd"/>
<byte value="xd"/>
Are you sure you want to do this?</source>
        <translation>Sie haben gewählt, alle als gelöscht markierten<byte value="xd"/>
Bänder endgültig aus der Datenbank zu entfernen.<byte value="xd"/>
<byte value="xd"/>
Wollen Sie das wirklich?</translation>
    </message>
    <message>
        <source>Purge Error</source>
        <translation>Fehler beim Bereinigen</translation>
    </message>
    <message>
        <source>Database was unsuccessfully purged</source>
        <translation>Die Datenbank konnte nicht bereinigt werden</translation>
    </message>
    <message>
        <source>Vondle</source>
        <translation>Vondle</translation>
    </message>
    <message>
        <source>Database was successfully purged</source>
        <translation>Die Datenbank wurde bereinigt</translation>
    </message>
    <message>
        <source>A backup of the catalogue is saved first, in the backups folder beside the data (the last three are kept).</source>
        <translation>Zuerst wird eine Sicherung des Katalogs im Sicherungsordner neben den Daten angelegt (die letzten drei werden aufbewahrt).</translation>
    </message>
    <message>
        <source>The backup before the purge failed: %1</source>
        <translation>Die Sicherung vor dem Bereinigen ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The database was not purged.</source>
        <translation>Die Datenbank wurde nicht bereinigt.</translation>
    </message>
    <message>
        <source>The purge is kept and is finished when the catalogue is next opened.</source>
        <translation>Die Bereinigung bleibt erhalten und wird abgeschlossen, wenn der Katalog das nächste Mal geöffnet wird.</translation>
    </message>
</context>
<context>
    <name>RecordStore</name>
    <message>
        <source>The operation was refused in the store&apos;s current state</source>
        <translation>Der Vorgang ist im jetzigen Zustand des Katalogs nicht möglich</translation>
    </message>
    <message>
        <source>The record number is out of range</source>
        <translation>Die Nummer des Eintrags liegt außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>The file ends before the record that was asked for</source>
        <translation>Die Datei endet vor dem verlangten Eintrag</translation>
    </message>
    <message>
        <source>The catalogue is in use by another program</source>
        <translation>Der Katalog wird von einem anderen Programm benutzt</translation>
    </message>
    <message>
        <source>An interrupted purge left files that do not match; nothing was changed</source>
        <translation>Ein unterbrochenes Bereinigen hat nicht zusammenpassende Dateien hinterlassen; nichts wurde geändert</translation>
    </message>
    <message>
        <source>The file is not a regular file (a folder, device or pipe); nothing was changed</source>
        <translation>Die Datei ist keine gewöhnliche Datei (ein Ordner, ein Gerät oder eine Pipe); nichts wurde geändert</translation>
    </message>
    <message>
        <source>The catalogue&apos;s files are damaged; nothing was changed</source>
        <translation>Die Dateien des Katalogs sind beschädigt; nichts wurde geändert</translation>
    </message>
    <message>
        <source>() - The catalogue&apos;s files are damaged.  No action performed.</source>
        <translation>() - Die Dateien des Katalogs sind beschädigt.  Nichts wurde ausgeführt.</translation>
    </message>
    <message>
        <source>the tape counts cannot be read</source>
        <translation>die Zahl der Bänder lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>the index is missing</source>
        <translation>der Index fehlt</translation>
    </message>
    <message>
        <source>the index holds %1 entries for %2 counted tapes</source>
        <translation>der Index hat %1 Einträge für %2 gezählte Bänder</translation>
    </message>
    <message>
        <source>the index ends part-way through an entry</source>
        <translation>der Index endet mitten in einem Eintrag</translation>
    </message>
    <message>
        <source>the data file is missing</source>
        <translation>die Datendatei fehlt</translation>
    </message>
    <message>
        <source>the data file holds %1 tapes for %2 counted tapes</source>
        <translation>die Datendatei hat %1 Bänder für %2 gezählte Bänder</translation>
    </message>
    <message>
        <source>the data file ends part-way through a tape</source>
        <translation>die Datendatei endet mitten in einem Band</translation>
    </message>
    <message>
        <source>%1 tapes are counted as deleted but %2 are marked</source>
        <translation>%1 Bänder sind als gelöscht gezählt, aber %2 sind markiert</translation>
    </message>
    <message>
        <source>%1 index entries hold flags no version writes</source>
        <translation>%1 Indexeinträge haben Kennzeichen, die keine Version schreibt</translation>
    </message>
</context>
<context>
    <name>SavedSearches</name>
    <message>
        <source>The saved searches file %1 is not a regular file.</source>
        <translation>Die Datei der gespeicherten Suchen %1 ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The saved searches file %1 is larger than a saved searches file can be; it was not read. It is left as it is until the saved searches are changed, and then kept as %2.</source>
        <translation>Die Datei der gespeicherten Suchen %1 ist größer, als eine solche Datei sein kann; sie wurde nicht gelesen. Sie bleibt unverändert, bis die gespeicherten Suchen geändert werden, und wird dann als %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>The saved searches file %1 cannot be read.</source>
        <translation>Die Datei der gespeicherten Suchen %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file %1 is not a saved searches file; no search was read from it. It is left as it is until the saved searches are changed, and then kept as %2.</source>
        <translation>Die Datei %1 ist keine Datei gespeicherter Suchen; es wurde keine Suche daraus gelesen. Sie bleibt unverändert, bis die gespeicherten Suchen geändert werden, und wird dann als %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>The saved searches file %1 is damaged at line %2: %3 of its entries could not be read. The other searches are kept; the file is left as it is until the saved searches are changed, and then kept as %4.</source>
        <translation>Die Datei der gespeicherten Suchen %1 ist in Zeile %2 beschädigt: %3 ihrer Einträge konnten nicht gelesen werden. Die übrigen Suchen bleiben erhalten; die Datei bleibt unverändert, bis die gespeicherten Suchen geändert werden, und wird dann als %4 aufbewahrt.</translation>
    </message>
    <message>
        <source>A saved search needs a name of at most %1 characters.</source>
        <translation>Eine gespeicherte Suche braucht einen Namen von höchstens %1 Zeichen.</translation>
    </message>
    <message>
        <source>No more than %1 searches can be saved.</source>
        <translation>Es können nicht mehr als %1 Suchen gespeichert werden.</translation>
    </message>
    <message>
        <source>A search named &quot;%1&quot; is already saved.</source>
        <translation>Eine Suche namens „%1“ ist bereits gespeichert.</translation>
    </message>
    <message>
        <source>The saved searches file %1 could not be kept as %2: %3</source>
        <translation>Die Datei der gespeicherten Suchen %1 ließ sich nicht als %2 aufbewahren: %3</translation>
    </message>
</context>
<context>
    <name>SavedSearchesDialog</name>
    <message>
        <source>No saved searches</source>
        <translation>Keine gespeicherten Suchen</translation>
    </message>
    <message>
        <source>Saved Searches</source>
        <translation>Gespeicherte Suchen</translation>
    </message>
    <message>
        <source>&amp;Searches:</source>
        <translation>Gespeicherte &amp;Suchen:</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Umbenennen...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Rename Saved Search</source>
        <translation>Gespeicherte Suche umbenennen</translation>
    </message>
    <message>
        <source>New name of the search:</source>
        <translation>Neuer Name der Suche:</translation>
    </message>
    <message>
        <source>The search could not be renamed: %1</source>
        <translation>Die Suche konnte nicht umbenannt werden: %1</translation>
    </message>
    <message>
        <source>Delete Saved Search</source>
        <translation>Gespeicherte Suche löschen</translation>
    </message>
    <message>
        <source>Delete the saved search &quot;%1&quot;?</source>
        <translation>Die gespeicherte Suche „%1“ löschen?</translation>
    </message>
    <message>
        <source>The search could not be deleted: %1</source>
        <translation>Die Suche konnte nicht gelöscht werden: %1</translation>
    </message>
</context>
<context>
    <name>ScriptCommands</name>
    <message>
        <source>vondle: line %1, column %2 (&quot;%3&quot;): %4</source>
        <translation>vondle: Zeile %1, Spalte %2 („%3“): %4</translation>
    </message>
    <message>
        <source>vondle: line %1: %2</source>
        <translation>vondle: Zeile %1: %2</translation>
    </message>
    <message>
        <source>vondle: ... and %1 more problems.</source>
        <translation>vondle: ... und %1 weitere Probleme.</translation>
    </message>
    <message>
        <source>vondle: nothing was imported.</source>
        <translation>vondle: es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>%1 tapes added, %2 updated, %3 lines skipped, %4 lines with problems.</source>
        <translation>%1 Bänder hinzugefügt, %2 aktualisiert, %3 Zeilen übersprungen, %4 Zeilen mit Problemen.</translation>
    </message>
    <message>
        <source>vondle: the export&apos;s file name must end in .csv, .txt or .html.</source>
        <translation>vondle: der Dateiname des Exports muss auf .csv, .txt oder .html enden.</translation>
    </message>
    <message>
        <source>vondle: the catalogue holds no tapes to export.</source>
        <translation>vondle: der Katalog enthält keine Bänder zum Exportieren.</translation>
    </message>
    <message>
        <source>%1 tapes exported to %2.</source>
        <translation>%1 Bänder nach %2 exportiert.</translation>
    </message>
    <message>
        <source>vondle: the backup failed: %1</source>
        <translation>vondle: die Sicherung ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>%1 tapes backed up to %2; the archive was read back and checked.</source>
        <translation>%1 Bänder nach %2 gesichert; das Archiv wurde zurückgelesen und geprüft.</translation>
    </message>
    <message>
        <source>vondle: the catalogue was not changed.</source>
        <translation>vondle: der Katalog wurde nicht geändert.</translation>
    </message>
    <message>
        <source>vondle: the backup cannot be restored: %1</source>
        <translation>vondle: die Sicherung lässt sich nicht wiederherstellen: %1</translation>
    </message>
    <message>
        <source>vondle: the current catalogue cannot be saved first: %1</source>
        <translation>vondle: der jetzige Katalog lässt sich nicht zuvor sichern: %1</translation>
    </message>
    <message>
        <source>The catalogue was restored from %1 (%2 tapes); the one before it is saved as %3.</source>
        <translation>Der Katalog wurde aus %1 wiederhergestellt (%2 Bänder); der vorige ist als %3 gesichert.</translation>
    </message>
    <message>
        <source>vondle: the catalogue is open in a window of Vondle; close it first.</source>
        <translation>vondle: der Katalog ist in einem Fenster von Vondle geöffnet; schließen Sie es zuerst.</translation>
    </message>
    <message>
        <source>vondle: cannot make sure that no window has the catalogue open: %1</source>
        <translation>vondle: es lässt sich nicht sicherstellen, dass kein Fenster den Katalog geöffnet hat: %1</translation>
    </message>
    <message>
        <source>vondle: a restore of the catalogue was interrupted; it has now been finished.</source>
        <translation>vondle: eine Wiederherstellung des Katalogs wurde unterbrochen; sie ist jetzt abgeschlossen.</translation>
    </message>
    <message>
        <source>vondle: a restore of the catalogue was interrupted; the catalogue is as it was before it.</source>
        <translation>vondle: eine Wiederherstellung des Katalogs wurde unterbrochen; der Katalog ist wie zuvor.</translation>
    </message>
    <message>
        <source>vondle: a restore of the catalogue was interrupted and cannot be finished: %1</source>
        <translation>vondle: eine Wiederherstellung des Katalogs wurde unterbrochen und lässt sich nicht abschließen: %1</translation>
    </message>
    <message>
        <source>vondle: the catalogue was restored, but the restored preferences cannot be read: %1</source>
        <translation>vondle: der Katalog wurde wiederhergestellt, aber die wiederhergestellten Einstellungen lassen sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>vondle: the import is kept and is finished when the catalogue is next opened; do not import the file again.</source>
        <translation>vondle: der Import bleibt erhalten und wird abgeschlossen, wenn der Katalog das nächste Mal geöffnet wird; importieren Sie die Datei nicht erneut.</translation>
    </message>
    <message>
        <source>vondle: tidying up after the restore did not finish: %1; the files it set aside are removed at the next start.</source>
        <translation>vondle: das Aufräumen nach der Wiederherstellung wurde nicht abgeschlossen: %1; die beiseitegelegten Dateien werden beim nächsten Start entfernt.</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Inde&amp;x Expresion:</source>
        <translation>Inde&amp;x-Ausdruck:</translation>
    </message>
    <message>
        <source>&amp;Label Keywords:</source>
        <translation>Stichwörter der &amp;Beschriftung:</translation>
    </message>
    <message>
        <source>Co&amp;mments Keywords:</source>
        <translation>Stichwörter der &amp;Kommentare:</translation>
    </message>
    <message>
        <source>L&amp;ength:</source>
        <translation>L&amp;änge:</translation>
    </message>
    <message>
        <source>R&amp;unning Time:</source>
        <translation>S&amp;pielzeit:</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>Fuß</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Approx</source>
        <translation>Etwa</translation>
    </message>
    <message>
        <source>Exactly</source>
        <translation>Genau</translation>
    </message>
    <message>
        <source>Reel Si&amp;ze</source>
        <translation>Spulen&amp;größe</translation>
    </message>
    <message>
        <source>S&amp;peed:</source>
        <translation>&amp;Tempo:</translation>
    </message>
    <message>
        <source>Audio &amp;Quality:</source>
        <translation>Ton&amp;qualität:</translation>
    </message>
    <message>
        <source>&amp;Tape Condition:</source>
        <translation>Band&amp;zustand:</translation>
    </message>
    <message>
        <source>Track &amp;Format:</source>
        <translation>Spu&amp;rlage:</translation>
    </message>
    <message>
        <source>Re&amp;cording Source:</source>
        <translation>Auf&amp;nahmequelle:</translation>
    </message>
    <message>
        <source>&amp;Blank?</source>
        <translation>&amp;Leer?</translation>
    </message>
    <message>
        <source>Source Logic:</source>
        <translation>Verknüpfung der Quellen:</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>UND</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>ODER</translation>
    </message>
    <message>
        <source>Only</source>
        <translation>Nur</translation>
    </message>
    <message>
        <source>Global Logic: </source>
        <translation>Verknüpfung der Kriterien: </translation>
    </message>
    <message>
        <source>&amp;AND</source>
        <translation>&amp;UND</translation>
    </message>
    <message>
        <source>&amp;OR</source>
        <translation>&amp;ODER</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>Zurü&amp;cksetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>No matches found!<byte value="xd"/>
<byte value="xd"/>
Redo your search criteria and try again.</source>
        <translation>Keine Treffer!<byte value="xd"/>
<byte value="xd"/>
Ändern Sie die Suchkriterien und versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>Sa&amp;ve Search...</source>
        <translation>Suche spe&amp;ichern...</translation>
    </message>
    <message>
        <source>Loa&amp;d Search</source>
        <translation>Suche la&amp;den</translation>
    </message>
    <message>
        <source>Save Search</source>
        <translation>Suche speichern</translation>
    </message>
    <message>
        <source>Name of the search:</source>
        <translation>Name der Suche:</translation>
    </message>
    <message>
        <source>A search named &quot;%1&quot; is already saved. Replace it?</source>
        <translation>Eine Suche namens „%1“ ist bereits gespeichert. Ersetzen?</translation>
    </message>
    <message>
        <source>The search could not be saved: %1</source>
        <translation>Die Suche konnte nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>SearchEngine</name>
    <message>
        <source> tapes found</source>
        <translation> Bänder gefunden</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Your preferences could not be saved to %1.<byte value="xd"/>
The file keeps what it held; they are saved again with the next change.</source>
        <translation>Ihre Einstellungen konnten nicht in %1 gespeichert werden.<byte value="xd"/>
Die Datei behält ihren bisherigen Inhalt; bei der nächsten Änderung werden sie erneut gespeichert.</translation>
    </message>
    <message>
        <source>Your preferences could not be saved to %1.<byte value="xd"/>
%2.<byte value="xd"/>
The file is left as it is, so changes to the preferences are not saved.</source>
        <translation>Ihre Einstellungen konnten nicht in %1 gespeichert werden.<byte value="xd"/>
%2.<byte value="xd"/>
Die Datei bleibt, wie sie ist; Änderungen an den Einstellungen werden daher nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>SheetStockDialog</name>
    <message>
        <source>Label Sheet</source>
        <translation>Etikettenbogen</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papier:</translation>
    </message>
    <message>
        <source>as many as fit</source>
        <translation>so viele, wie passen</translation>
    </message>
    <message>
        <source>Labels &amp;across:</source>
        <translation>Etiketten neben&amp;einander:</translation>
    </message>
    <message>
        <source>Labels &amp;down:</source>
        <translation>Etiketten &amp;untereinander:</translation>
    </message>
    <message>
        <source>the box&apos;s label</source>
        <translation>das Etikett der Schachtel</translation>
    </message>
    <message>
        <source>Label &amp;width:</source>
        <translation>&amp;Breite des Etiketts:</translation>
    </message>
    <message>
        <source>Label &amp;height:</source>
        <translation>&amp;Höhe des Etiketts:</translation>
    </message>
    <message>
        <source>&amp;Left margin:</source>
        <translation>&amp;Linker Rand:</translation>
    </message>
    <message>
        <source>&amp;Top margin:</source>
        <translation>&amp;Oberer Rand:</translation>
    </message>
    <message>
        <source>&amp;Gap across:</source>
        <translation>&amp;Abstand nebeneinander:</translation>
    </message>
    <message>
        <source>Gap d&amp;own:</source>
        <translation>Abs&amp;tand untereinander:</translation>
    </message>
    <message>
        <source>The sheet needs a name.</source>
        <translation>Der Bogen braucht einen Namen.</translation>
    </message>
    <message>
        <source>There is already a sheet named &quot;%1&quot;.</source>
        <translation>Es gibt schon einen Bogen namens „%1“.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>it was given no name to listen under</source>
        <translation>ihm wurde kein Name zum Lauschen gegeben</translation>
    </message>
</context>
<context>
    <name>Spreadsheet</name>
    <message>
        <source>The file is not a spreadsheet that can be read (.ods or .xlsx).</source>
        <translation>Die Datei ist keine lesbare Tabellenkalkulation (.ods oder .xlsx).</translation>
    </message>
    <message>
        <source>The spreadsheet has more than 1000 sheets.</source>
        <translation>Die Tabellenkalkulation hat mehr als 1000 Blätter.</translation>
    </message>
    <message>
        <source>The spreadsheet has no sheets.</source>
        <translation>Die Tabellenkalkulation hat keine Blätter.</translation>
    </message>
    <message>
        <source>The spreadsheet has too many texts.</source>
        <translation>Die Tabellenkalkulation hat zu viele Texte.</translation>
    </message>
    <message>
        <source>The spreadsheet has no %1.</source>
        <translation>Der Tabellenkalkulation fehlt %1.</translation>
    </message>
    <message>
        <source>The spreadsheet has no sheet %1.</source>
        <translation>Die Tabellenkalkulation hat kein Blatt %1.</translation>
    </message>
    <message>
        <source>The spreadsheet is damaged: a cell names a text it does not hold.</source>
        <translation>Die Tabellenkalkulation ist beschädigt: eine Zelle nennt einen Text, den sie nicht enthält.</translation>
    </message>
    <message>
        <source>The spreadsheet cannot be read: it is not a zip file.</source>
        <translation>Die Tabellenkalkulation lässt sich nicht lesen: sie ist keine ZIP-Datei.</translation>
    </message>
    <message>
        <source>The spreadsheet is damaged: %1</source>
        <translation>Die Tabellenkalkulation ist beschädigt: %1</translation>
    </message>
    <message>
        <source>The spreadsheet unpacks to more than %1 MB.</source>
        <translation>Die Tabellenkalkulation ist entpackt größer als %1 MB.</translation>
    </message>
    <message>
        <source>Row %1 has a cell longer than %2 characters.</source>
        <translation>Zeile %1 hat eine Zelle mit mehr als %2 Zeichen.</translation>
    </message>
    <message>
        <source>Row %1 has more than %2 columns.</source>
        <translation>Zeile %1 hat mehr als %2 Spalten.</translation>
    </message>
    <message>
        <source>The sheet holds more than %1 MB of text.</source>
        <translation>Das Blatt enthält mehr als %1 MB Text.</translation>
    </message>
    <message>
        <source>The sheet cannot be read out: %1</source>
        <translation>Das Blatt lässt sich nicht auslesen: %1</translation>
    </message>
    <message>
        <source>The spreadsheet cannot be read: %1</source>
        <translation>Die Tabellenkalkulation lässt sich nicht lesen: %1</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Tapes:</source>
        <translation>Bänder:</translation>
    </message>
    <message>
        <source>Blank tapes:</source>
        <translation>Leere Bänder:</translation>
    </message>
    <message>
        <source>Total length:</source>
        <translation>Gesamtlänge:</translation>
    </message>
    <message>
        <source>Total running time:</source>
        <translation>Gesamte Spielzeit:</translation>
    </message>
    <message>
        <source>Breakdowns</source>
        <translation>Aufschlüsselung</translation>
    </message>
    <message>
        <source>Tapes by %1</source>
        <translation>Bänder nach %1</translation>
    </message>
    <message>
        <source>Tapes</source>
        <translation>Bänder</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Anteil</translation>
    </message>
    <message>
        <source>Bar chart of tapes by %1</source>
        <translation>Balkendiagramm der Bänder nach %1</translation>
    </message>
    <message>
        <source>&amp;Copy as Text</source>
        <translation>Als Text &amp;kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1 ft</source>
        <translation>%1 Fuß</translation>
    </message>
</context>
<context>
    <name>StoreDamage</name>
    <message>
        <source>The catalogue&apos;s files are damaged. Nothing has been changed yet.</source>
        <translation>Die Dateien des Katalogs sind beschädigt. Noch wurde nichts geändert.</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>the tape counts cannot be read</source>
        <translation>die Bandzählung ist nicht lesbar</translation>
    </message>
    <message>
        <source>tapes counted: %1</source>
        <translation>gezählte Bänder: %1</translation>
    </message>
    <message>
        <source>index entries: %1</source>
        <translation>Indexeinträge: %1</translation>
    </message>
    <message>
        <source>, then part of an entry</source>
        <translation>, dann ein Teil eines Eintrags</translation>
    </message>
    <message>
        <source>tapes: %1</source>
        <translation>Bänder: %1</translation>
    </message>
    <message>
        <source>, then part of a tape</source>
        <translation>, dann ein Teil eines Bandes</translation>
    </message>
    <message>
        <source>Tapes without an index entry, which the repair brings back: %1</source>
        <translation>Bänder ohne Indexeintrag, die die Reparatur zurückholt: %1</translation>
    </message>
    <message>
        <source>Index entries without tape data, which the repair removes: %1</source>
        <translation>Indexeinträge ohne Banddaten, die die Reparatur entfernt: %1</translation>
    </message>
    <message>
        <source>Tapes counted but in neither file, which cannot be recovered: %1</source>
        <translation>Gezählte Bänder, die in keiner Datei stehen und nicht wiederherzustellen sind: %1</translation>
    </message>
    <message>
        <source>Tapes in the repaired catalogue: %1</source>
        <translation>Bänder im reparierten Katalog: %1</translation>
    </message>
    <message>
        <source>Before the repair each file is copied, as found, beside it (its name ending in &quot;.damaged&quot;).</source>
        <translation>Vor der Reparatur wird jede Datei so, wie sie vorgefunden wurde, daneben kopiert (ihr Name endet auf „.damaged“).</translation>
    </message>
    <message>
        <source>Choose OK to repair now, or Cancel to leave the files as they are.</source>
        <translation>Wählen Sie OK, um jetzt zu reparieren, oder Abbrechen, um die Dateien unverändert zu lassen.</translation>
    </message>
    <message>
        <source>Damaged Catalogue</source>
        <translation>Beschädigter Katalog</translation>
    </message>
    <message>
        <source>Tapes counted as deleted: %1, but marked deleted in the index: %2, which the repair counts</source>
        <translation>Als gelöscht gezählte Bänder: %1, im Index als gelöscht markiert: %2, die die Reparatur zählt</translation>
    </message>
    <message>
        <source>Index entries with flags no version writes, which the repair reads as deleted where the flag is not 0: %1</source>
        <translation>Indexeinträge mit Kennzeichen, die keine Version schreibt, die die Reparatur als gelöscht liest, wo das Kennzeichen nicht 0 ist: %1</translation>
    </message>
    <message>
        <source>Before the repair each file is copied, as found, to: %1</source>
        <translation>Vor der Reparatur wird jede Datei so, wie sie vorgefunden wurde, kopiert nach: %1</translation>
    </message>
</context>
<context>
    <name>StyleDialog</name>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Reel Size</source>
        <translation>Spulengröße</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Spielzeit</translation>
    </message>
    <message>
        <source>Trk Format</source>
        <translation>Spurlage</translation>
    </message>
    <message>
        <source>Rec Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Audio Quality</source>
        <translation>Tonqualität</translation>
    </message>
    <message>
        <source>Tape Condition</source>
        <translation>Bandzustand</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>Tape 1</source>
        <translation>Band 1</translation>
    </message>
    <message>
        <source>7&quot;</source>
        <translation>7&quot;</translation>
    </message>
    <message>
        <source>1200</source>
        <translation>1200</translation>
    </message>
    <message>
        <source>7 1/2 ips</source>
        <translation>7 1/2 ips</translation>
    </message>
    <message>
        <source>32 min</source>
        <translation>32 min</translation>
    </message>
    <message>
        <source>Quarter Track Stereo</source>
        <translation>Viertelspur stereo</translation>
    </message>
    <message>
        <source>LP</source>
        <translation>LP</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Ausgezeichnet</translation>
    </message>
    <message>
        <source>My Songs</source>
        <translation>Meine Lieder</translation>
    </message>
    <message>
        <source>Tape 2</source>
        <translation>Band 2</translation>
    </message>
    <message>
        <source>10&quot;</source>
        <translation>10&quot;</translation>
    </message>
    <message>
        <source>2500</source>
        <translation>2500</translation>
    </message>
    <message>
        <source>3 3/4 ips</source>
        <translation>3 3/4 ips</translation>
    </message>
    <message>
        <source>133 min</source>
        <translation>133 min</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>KCW FM Air check</source>
        <translation>KCW FM Mitschnitt</translation>
    </message>
    <message>
        <source>Custom HTML Table Style</source>
        <translation>Eigener Stil der HTML-Tabelle</translation>
    </message>
    <message>
        <source>Save Preset...</source>
        <translation>Vorlage speichern...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Presets:</source>
        <translation>Vorlagen:</translation>
    </message>
    <message>
        <source>Border Color:</source>
        <translation>Rahmenfarbe:</translation>
    </message>
    <message>
        <source>Cell Padding:</source>
        <translation>Zellenabstand:</translation>
    </message>
    <message>
        <source>Text Color:</source>
        <translation>Textfarbe:</translation>
    </message>
    <message>
        <source>HTML Table Format: </source>
        <translation>Format der HTML-Tabelle: </translation>
    </message>
    <message>
        <source>Header:</source>
        <translation>Kopfzeile:</translation>
    </message>
    <message>
        <source>Row 1:</source>
        <translation>Zeile 1:</translation>
    </message>
    <message>
        <source>Row 2:</source>
        <translation>Zeile 2:</translation>
    </message>
    <message>
        <source>Text Horizontal Alignment:</source>
        <translation>Waagrechte Ausrichtung des Textes:</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Text Vertical Alignment:</source>
        <translation>Senkrechte Ausrichtung des Textes:</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Hintergrundfarbe:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Vorlage speichern</translation>
    </message>
    <message>
        <source>Save changes to curret set?</source>
        <translation>Änderungen an der aktuellen Vorlage speichern?</translation>
    </message>
    <message>
        <source>Preset Name:</source>
        <translation>Name der Vorlage:</translation>
    </message>
    <message>
        <source>Must Select a valid preset name.</source>
        <translation>Bitte einen gültigen Namen für die Vorlage wählen.</translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation>Vorlage löschen</translation>
    </message>
    <message>
        <source>Delete the selected preset: </source>
        <translation>Die gewählte Vorlage löschen: </translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>Save Changes?</source>
        <translation>Änderungen speichern?</translation>
    </message>
    <message>
        <source>The style presets could not be saved to %1.</source>
        <translation>Die Stilvorlagen ließen sich nicht in %1 speichern.</translation>
    </message>
</context>
<context>
    <name>TapeEditor</name>
    <message>
        <source>Add Tape</source>
        <translation>Band hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Index#:</source>
        <translation>&amp;Index-Nr.:</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>&amp;Beschriftung:</translation>
    </message>
    <message>
        <source>&amp;Blank?</source>
        <translation>&amp;Leer?</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>L&amp;ength</source>
        <translation>L&amp;änge</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>Fuß</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>R&amp;unning Time</source>
        <translation>S&amp;pielzeit</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>S&amp;peed</source>
        <translation>&amp;Tempo</translation>
    </message>
    <message>
        <source>Reel Si&amp;ze</source>
        <translation>Spulen&amp;größe</translation>
    </message>
    <message>
        <source>&amp;Tape Condition</source>
        <translation>Band&amp;zustand</translation>
    </message>
    <message>
        <source>Audio &amp;Quality</source>
        <translation>Ton&amp;qualität</translation>
    </message>
    <message>
        <source>Track &amp;Format</source>
        <translation>Spu&amp;rlage</translation>
    </message>
    <message>
        <source>Re&amp;cording Source</source>
        <translation>Auf&amp;nahmequelle</translation>
    </message>
    <message>
        <source>Co&amp;mments:</source>
        <translation>&amp;Kommentare:</translation>
    </message>
    <message>
        <source>%1b</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>Page Break</source>
        <translation>Seitenumbruch</translation>
    </message>
    <message>
        <source>Comment field Length:</source>
        <translation>Länge des Kommentars:</translation>
    </message>
    <message>
        <source>&lt;= 8192b max</source>
        <translation>&lt;= 8192 B höchstens</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>Zurü&amp;cksetzen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Edit Tape</source>
        <translation>Band bearbeiten</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Close with out saving?</source>
        <translation>Ohne Speichern schließen?</translation>
    </message>
    <message>
        <source>A tape needs an Index# to be added.</source>
        <translation>Ein Band braucht eine Index-Nr., um hinzugefügt zu werden.</translation>
    </message>
    <message>
        <source>A tape with Index# %1 already exists. Add it anyway?</source>
        <translation>Ein Band mit der Index-Nr. %1 gibt es schon. Trotzdem hinzufügen?</translation>
    </message>
    <message>
        <source>A tape with Index# %1 already exists. Save it anyway?</source>
        <translation>Ein Band mit der Index-Nr. %1 gibt es schon. Trotzdem speichern?</translation>
    </message>
</context>
<context>
    <name>TapeImport</name>
    <message>
        <source>ignore</source>
        <translation>ignorieren</translation>
    </message>
    <message>
        <source>Index#</source>
        <translation>Index-Nr.</translation>
    </message>
    <message>
        <source>Reel Size</source>
        <translation>Spulengröße</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Spielzeit</translation>
    </message>
    <message>
        <source>Track Format</source>
        <translation>Spurlage</translation>
    </message>
    <message>
        <source>Recording Source</source>
        <translation>Aufnahmequelle</translation>
    </message>
    <message>
        <source>Audio Quality</source>
        <translation>Tonqualität</translation>
    </message>
    <message>
        <source>Tape Condition</source>
        <translation>Bandzustand</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>ein Feld in Anführungszeichen ist nicht geschlossen</translation>
    </message>
    <message>
        <source>characters the catalogue cannot store (&quot;%1&quot;, U+%2)</source>
        <translation>Zeichen, die der Katalog nicht speichern kann („%1“, U+%2)</translation>
    </message>
    <message>
        <source>too long for the field (%1 characters at most)</source>
        <translation>zu lang für das Feld (höchstens %1 Zeichen)</translation>
    </message>
    <message>
        <source>not a value of %1</source>
        <translation>kein Wert von %1</translation>
    </message>
</context>
<context>
    <name>TapeRecord</name>
    <message>
        <source>Half Track Mono</source>
        <translation>Halbspur mono</translation>
    </message>
    <message>
        <source>Half Track Stereo</source>
        <translation>Halbspur stereo</translation>
    </message>
    <message>
        <source>Quarter Track Mono</source>
        <translation>Viertelspur mono</translation>
    </message>
    <message>
        <source>Quarter Track Stereo</source>
        <translation>Viertelspur stereo</translation>
    </message>
    <message>
        <source>Quarter Track Quad</source>
        <translation>Viertelspur quadro</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Ausgezeichnet</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Schlecht</translation>
    </message>
    <message>
        <source>Bad</source>
        <translation>Sehr schlecht</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>LP</source>
        <translation>LP</translation>
    </message>
    <message>
        <source>CD</source>
        <translation>CD</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Comp: WAV</source>
        <translation>Comp: WAV</translation>
    </message>
    <message>
        <source>Comp: MIDI</source>
        <translation>Comp: MIDI</translation>
    </message>
    <message>
        <source>???</source>
        <translation>???</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
</context>
<context>
    <name>TapeViewer</name>
    <message>
        <source>        Index#: </source>
        <translation>     Index-Nr.: </translation>
    </message>
    <message>
        <source>     Reel Size: </source>
        <translation>   Spulengröße: </translation>
    </message>
    <message>
        <source>         Label: </source>
        <translation>  Beschriftung: </translation>
    </message>
    <message>
        <source>        Length: </source>
        <translation>         Länge: </translation>
    </message>
    <message>
        <source>         Speed: </source>
        <translation>         Tempo: </translation>
    </message>
    <message>
        <source>          Time: </source>
        <translation>     Spielzeit: </translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> Minuten</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>Tape Condition: </source>
        <translation>   Bandzustand: </translation>
    </message>
    <message>
        <source> Audio Quality: </source>
        <translation>   Tonqualität: </translation>
    </message>
    <message>
        <source>  Track Format: </source>
        <translation>      Spurlage: </translation>
    </message>
    <message>
        <source>        Source: </source>
        <translation>        Quelle: </translation>
    </message>
    <message>
        <source>      Comments: ---</source>
        <translation>     Kommentar: ---</translation>
    </message>
    <message>
        <source>      Comments:</source>
        <translation>     Kommentar:</translation>
    </message>
    <message>
        <source>View Tape</source>
        <translation>Band ansehen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>E&amp;dit...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Schrift...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Druck&amp;vorschau...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>D&amp;rucken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Tape description</source>
        <translation>Beschreibung des Bandes</translation>
    </message>
    <message>
        <source>&lt;---- &amp;Prev</source>
        <translation>&lt;---- &amp;Voriges</translation>
    </message>
    <message>
        <source>&amp;Next ----&gt;</source>
        <translation>&amp;Nächstes ----&gt;</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Schrift</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>View Deleted - </source>
        <translation>Gelöschtes ansehen - </translation>
    </message>
    <message>
        <source>View - </source>
        <translation>Ansehen - </translation>
    </message>
    <message>
        <source>  Item </source>
        <translation>  Eintrag </translation>
    </message>
    <message>
        <source>, Key </source>
        <translation>, Schlüssel </translation>
    </message>
    <message>
        <source>Printing &quot;</source>
        <translation>Drucke &quot;</translation>
    </message>
    <message>
        <source>- - - - - - - - - - Page Break - - - - - - - - - -</source>
        <translation>- - - - - - - - - - Seitenumbruch - - - - - - - - - -</translation>
    </message>
    <message>
        <source>Vondle - View %1</source>
        <translation>Vondle - Ansicht %1</translation>
    </message>
</context>
<context>
    <name>ToolEditorDialog</name>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>Tool Name:</source>
        <translation>Name des Werkzeugs:</translation>
    </message>
    <message>
        <source>Program path:</source>
        <translation>Pfad des Programms:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Edit Tool</source>
        <translation>Werkzeug bearbeiten</translation>
    </message>
    <message>
        <source>Add Tool</source>
        <translation>Werkzeug hinzufügen</translation>
    </message>
    <message>
        <source>All Files|*.*</source>
        <translation>Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>Program Files (EXE)|*.exe</source>
        <translation>Programmdateien (EXE)|*.exe</translation>
    </message>
    <message>
        <source>You must specify a Name and Path.</source>
        <translation>Bitte Name und Pfad angeben.</translation>
    </message>
</context>
<context>
    <name>TrackFormatDescriptionsDialog</name>
    <message>
        <source>Track Format Descriptions</source>
        <translation>Bezeichnungen der Spurlagen</translation>
    </message>
    <message>
        <source>Half Track Mono</source>
        <translation>Halbspur mono</translation>
    </message>
    <message>
        <source>Half Track Stereo</source>
        <translation>Halbspur stereo</translation>
    </message>
    <message>
        <source>Quarter Track Mono</source>
        <translation>Viertelspur mono</translation>
    </message>
    <message>
        <source>Quarter Track Stereo</source>
        <translation>Viertelspur stereo</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Quarter Track Quad</source>
        <translation>Viertelspur quadro</translation>
    </message>
</context>
<context>
    <name>UserGuide</name>
    <message>
        <source>The user&apos;s guide (guide.html) is not installed with this copy of Vondle.</source>
        <translation>Das Benutzerhandbuch (guide.html) ist mit dieser Kopie von Vondle nicht installiert.</translation>
    </message>
    <message>
        <source>No program to show the user&apos;s guide was found. It is in %1</source>
        <translation>Es wurde kein Programm gefunden, um das Benutzerhandbuch anzuzeigen. Es liegt in %1</translation>
    </message>
</context>
</TS>
