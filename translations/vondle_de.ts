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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 3/4 ips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7 1/2 ips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15 ips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>15/16 ips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5&quot;</source>
        <translation type="unfinished"></translation>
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
        <translation>&amp;Alle Einträge laden</translation>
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
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansehen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Load All</source>
        <translation>&amp;Alle laden</translation>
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
</context>
<context>
    <name>PageLayout</name>
    <message>
        <source>Page </source>
        <translation>Seite </translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database was successfully purged</source>
        <translation>Die Datenbank wurde bereinigt</translation>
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
        <translation>Spur&amp;lage:</translation>
    </message>
    <message>
        <source>Re&amp;cording Source:</source>
        <translation>Aufnahme&amp;quelle:</translation>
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
        <translation>&amp;Zurücksetzen</translation>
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
</context>
<context>
    <name>SearchEngine</name>
    <message>
        <source> tapes found</source>
        <translation> Bänder gefunden</translation>
    </message>
</context>
<context>
    <name>SearchListingPrinter</name>
    <message>
        <source>Printing or Searching</source>
        <translation>Drucken oder Suchen</translation>
    </message>
    <message>
        <source>Searching or Printing...</source>
        <translation>Suche oder drucke...</translation>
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
        <translation>Durchsuche die Datenbank...</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7 1/2 ips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32 min</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2500</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 3/4 ips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>133 min</source>
        <translation type="unfinished"></translation>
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
        <translation>Spur&amp;lage</translation>
    </message>
    <message>
        <source>Re&amp;cording Source</source>
        <translation>Aufnahme&amp;quelle</translation>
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
        <translation>&amp;Zurücksetzen</translation>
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
        <translation>&amp;Drucken</translation>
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
</TS>
