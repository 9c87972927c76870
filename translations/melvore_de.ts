<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ChordDocument</name>
    <message>
        <source>No chords found
for selected span</source>
        <translation>Keine Akkorde gefunden
für die gewählte Spannweite</translation>
    </message>
    <message>
        <source>Scratch Pad</source>
        <translation>Notizblock</translation>
    </message>
</context>
<context>
    <name>ChordHeader</name>
    <message>
        <source>, shape </source>
        <translation>, Griffform </translation>
    </message>
</context>
<context>
    <name>ChordProSheet</name>
    <message>
        <source>the directive has no closing brace</source>
        <translation>der Befehl hat keine schließende Klammer</translation>
    </message>
    <message>
        <source>the chord has no name</source>
        <translation>der Akkord hat keinen Namen</translation>
    </message>
    <message>
        <source>the chord gives no frets</source>
        <translation>der Akkord nennt keine Bünde</translation>
    </message>
    <message>
        <source>the chord does not give six frets</source>
        <translation>der Akkord nennt nicht sechs Bünde</translation>
    </message>
    <message>
        <source>a fret is neither a number nor x</source>
        <translation>ein Bund ist weder eine Zahl noch x</translation>
    </message>
    <message>
        <source>base-fret is not a number from 1 to 15</source>
        <translation>base-fret ist keine Zahl von 1 bis 15</translation>
    </message>
    <message>
        <source>the chord does not give six fingers</source>
        <translation>der Akkord nennt nicht sechs Finger</translation>
    </message>
    <message>
        <source>the chord holds a word no chord definition has</source>
        <translation>der Akkord enthält ein Wort, das keine Akkorddefinition kennt</translation>
    </message>
    <message>
        <source>the frets span more than a chord frame shows</source>
        <translation>die Bünde reichen weiter, als ein Griffbild zeigt</translation>
    </message>
</context>
<context>
    <name>ChordSheet</name>
    <message>
        <source>The file holds no chord the Scratch Pad can take; the Scratch Pad is left as it was.</source>
        <translation>Die Datei enthält keinen Akkord, den der Notizblock aufnehmen kann; der Notizblock bleibt, wie er war.</translation>
    </message>
    <message>
        <source>The file holds more than 36 chords; the Scratch Pad took the first 36.</source>
        <translation>Die Datei enthält mehr als 36 Akkorde; der Notizblock hat die ersten 36 aufgenommen.</translation>
    </message>
    <message>
        <source>These lines were skipped:</source>
        <translation>Diese Zeilen wurden übersprungen:</translation>
    </message>
    <message>
        <source>Line %i: </source>
        <translation>Zeile %i: </translation>
    </message>
    <message>
        <source>... and %i more lines</source>
        <translation>... und %i weitere Zeilen</translation>
    </message>
</context>
<context>
    <name>ChordSheetUi</name>
    <message>
        <source>ChordPro files (*.cho *.chopro *.chordpro *.crd)</source>
        <translation>ChordPro-Dateien (*.cho *.chopro *.chordpro *.crd)</translation>
    </message>
    <message>
        <source>MusicXML files (*.musicxml *.xml)</source>
        <translation>MusicXML-Dateien (*.musicxml *.xml)</translation>
    </message>
    <message>
        <source>Export Chords</source>
        <translation>Akkorde exportieren</translation>
    </message>
    <message>
        <source>Import ChordPro Chords</source>
        <translation>ChordPro-Akkorde importieren</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>&amp;Load HTML to Scratch Pad</source>
        <translation>HTML in Notizblock &amp;laden</translation>
    </message>
    <message>
        <source>Save &amp;As HTML...</source>
        <translation>Als HTML &amp;speichern...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print the active document</source>
        <translation>Das aktive Dokument drucken</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Druck&amp;vorschau</translation>
    </message>
    <message>
        <source>Display full pages</source>
        <translation>Ganze Seiten anzeigen</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Drucker&amp;einrichtung...</translation>
    </message>
    <message>
        <source>Change the printer and printing options</source>
        <translation>Drucker und Druckoptionen ändern</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Das Programm beenden; fragt, ob Dokumente gespeichert werden sollen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>Die letzte Aktion rückgängig machen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>Die zuletzt rückgängig gemachte Aktion wiederherstellen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t from Scratch Pad</source>
        <translation>Aus Notizblock a&amp;usschneiden</translation>
    </message>
    <message>
        <source>Cut the selection from the Scratchpad</source>
        <translation>Die Auswahl aus dem Notizblock ausschneiden</translation>
    </message>
    <message>
        <source>Cut from scratchpad</source>
        <translation>Aus Notizblock ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy to Clipboard</source>
        <translation>In die Zwischenablage &amp;kopieren</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard</source>
        <translation>Die Auswahl kopieren und in die Zwischenablage legen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy to Sc&amp;ratch Pad</source>
        <translation>In den &amp;Notizblock kopieren</translation>
    </message>
    <message>
        <source>Copy the selection and put it in the Scratchpad</source>
        <translation>Die Auswahl kopieren und in den Notizblock legen</translation>
    </message>
    <message>
        <source>Copy to scratchpad</source>
        <translation>In Notizblock kopieren</translation>
    </message>
    <message>
        <source>&amp;Attributes of Scratch Pad Chord...</source>
        <translation>&amp;Eigenschaften des Notizblock-Akkords...</translation>
    </message>
    <message>
        <source>&amp;Melvore...</source>
        <translation>&amp;Melvore...</translation>
    </message>
    <message>
        <source>Look up chord using note entry</source>
        <translation>Akkord über die Noteneingabe suchen</translation>
    </message>
    <message>
        <source>Melvore</source>
        <translation>Melvore</translation>
    </message>
    <message>
        <source>Chord &amp;Directory...</source>
        <translation>Akkord&amp;verzeichnis...</translation>
    </message>
    <message>
        <source>Use standard chord directory</source>
        <translation>Das Standard-Akkordverzeichnis verwenden</translation>
    </message>
    <message>
        <source>Chord Directory</source>
        <translation>Akkordverzeichnis</translation>
    </message>
    <message>
        <source>&amp;User Directory...</source>
        <translation>&amp;Benutzerverzeichnis...</translation>
    </message>
    <message>
        <source>Use custom chord directory</source>
        <translation>Das eigene Akkordverzeichnis verwenden</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Werkzeugleiste</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Die Werkzeugleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Toggle ToolBar</source>
        <translation>Werkzeugleiste ein/aus</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Die Statusleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Toggle StatusBar</source>
        <translation>Statusleiste ein/aus</translation>
    </message>
    <message>
        <source>C&amp;hord Display</source>
        <translation>&amp;Akkordanzeige</translation>
    </message>
    <message>
        <source>Set to display chords</source>
        <translation>Auf Akkordanzeige umschalten</translation>
    </message>
    <message>
        <source>&amp;Fretboard</source>
        <translation>Griff&amp;brett</translation>
    </message>
    <message>
        <source>Set to display fretboard</source>
        <translation>Auf Griffbrettanzeige umschalten</translation>
    </message>
    <message>
        <source>View Fretboard</source>
        <translation>Griffbrett anzeigen</translation>
    </message>
    <message>
        <source>View Chord Display</source>
        <translation>Akkordanzeige anzeigen</translation>
    </message>
    <message>
        <source>Scratch &amp;Pad</source>
        <translation>&amp;Notizblock</translation>
    </message>
    <message>
        <source>Set to display Scratch Pad</source>
        <translation>Auf Notizblock umschalten</translation>
    </message>
    <message>
        <source>Scratchpad view</source>
        <translation>Notizblockansicht</translation>
    </message>
    <message>
        <source>Normal view</source>
        <translation>Normale Ansicht</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Clear active chord screen display</source>
        <translation>Die aktive Akkordanzeige leeren</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Cl&amp;ear All</source>
        <translation>Alles l&amp;eeren</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Back to Previous chord in history list</source>
        <translation>Zurück zum vorigen Akkord im Verlauf</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>F&amp;orward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>Forward to next chord in history list</source>
        <translation>Vorwärts zum nächsten Akkord im Verlauf</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Start &amp;History</source>
        <translation>An&amp;fang des Verlaufs</translation>
    </message>
    <message>
        <source>End H&amp;istory</source>
        <translation>En&amp;de des Verlaufs</translation>
    </message>
    <message>
        <source>First P&amp;age</source>
        <translation>E&amp;rste Seite</translation>
    </message>
    <message>
        <source>Go to First Page</source>
        <translation>Zur ersten Seite gehen</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <source>P&amp;revious Page</source>
        <translation>V&amp;orherige Seite</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Prev. Page</source>
        <translation>Vorh. Seite</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>Nä&amp;chste Seite</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>&amp;Last Page</source>
        <translation>Le&amp;tzte Seite</translation>
    </message>
    <message>
        <source>Go to Last Page</source>
        <translation>Zur letzten Seite gehen</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Letzte Seite</translation>
    </message>
    <message>
        <source>Si&amp;ze...</source>
        <translation>&amp;Größe...</translation>
    </message>
    <message>
        <source>Adjust scale of display</source>
        <translation>Den Maßstab der Anzeige anpassen</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Language...</source>
        <translation>Sprache...</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>&amp;Contents and Index</source>
        <translation>&amp;Inhalt und Index</translation>
    </message>
    <message>
        <source>List Help topics</source>
        <translation>Hilfethemen auflisten</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Hilfethemen</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Spenden</translation>
    </message>
    <message>
        <source>&amp;About Melvore...</source>
        <translation>Ü&amp;ber Melvore...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Programminformationen, Versionsnummer und Copyright anzeigen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Reduced Span</source>
        <translation>Reduzierte Spannweite</translation>
    </message>
    <message>
        <source>Regular Span</source>
        <translation>Normale Spannweite</translation>
    </message>
    <message>
        <source>Display help for clicked on buttons, menus and windows</source>
        <translation>Hilfe zu angeklickten Schaltflächen, Menüs und Fenstern anzeigen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Display help for current task or command</source>
        <translation>Hilfe zur aktuellen Aufgabe oder zum Befehl anzeigen</translation>
    </message>
    <message>
        <source>Create a new document</source>
        <translation>Ein neues Dokument erstellen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>Das aktive Dokument speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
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
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Player Shapes</source>
        <translation>Spielgriffe</translation>
    </message>
    <message>
        <source>Complete Shapes</source>
        <translation>Vollständige Griffe</translation>
    </message>
    <message>
        <source>Left-Han&amp;ded</source>
        <translation>Lin&amp;kshänder</translation>
    </message>
    <message>
        <source>Draw chord diagrams and the fretboard mirrored, for left-handed players</source>
        <translation>Griffbilder und Griffbrett gespiegelt zeichnen, für Linkshänder</translation>
    </message>
    <message>
        <source>&amp;Import ChordPro Chords...</source>
        <translation>ChordPro-Akkorde &amp;importieren...</translation>
    </message>
    <message>
        <source>Replace the Scratch Pad by the chords of a ChordPro file</source>
        <translation>Den Notizblock durch die Akkorde einer ChordPro-Datei ersetzen</translation>
    </message>
    <message>
        <source>&amp;Export Chords...</source>
        <translation>Akkorde e&amp;xportieren...</translation>
    </message>
    <message>
        <source>Write the chords as a ChordPro or MusicXML sheet</source>
        <translation>Die Akkorde als ChordPro- oder MusicXML-Blatt schreiben</translation>
    </message>
    <message>
        <source>Show the chord of a chord symbol such as F#m7b5 or C/E</source>
        <translation>Den Akkord eines Akkordsymbols wie F#m7b5 oder C/E zeigen</translation>
    </message>
    <message>
        <source>Chord symbol</source>
        <translation>Akkordsymbol</translation>
    </message>
    <message>
        <source>Clear Dia&amp;grams</source>
        <translation>Klare Diagra&amp;mme</translation>
    </message>
    <message>
        <source>Mark strings not played with ×, draw a thick nut, white finger numbers and a legend of the marks</source>
        <translation>Nicht gespielte Saiten mit × markieren, einen dicken Sattel, weiße Fingernummern und eine Legende der Zeichen zeichnen</translation>
    </message>
</context>
<context>
    <name>DeviceInfo</name>
    <message>
        <source>MIDI hardware port</source>
        <translation>MIDI-Hardwareanschluss</translation>
    </message>
    <message>
        <source>Synthesizer</source>
        <translation>Synthesizer</translation>
    </message>
    <message>
        <source>Square wave synthesizer</source>
        <translation>Rechteckwellen-Synthesizer</translation>
    </message>
    <message>
        <source>FM synthesizer</source>
        <translation>FM-Synthesizer</translation>
    </message>
    <message>
        <source>MIDI mapper</source>
        <translation>MIDI-Mapper</translation>
    </message>
    <message>
        <source>Hardware wavetable synthesizer</source>
        <translation>Hardware-Wavetable-Synthesizer</translation>
    </message>
    <message>
        <source>Software synthesizer</source>
        <translation>Software-Synthesizer</translation>
    </message>
    <message>
        <source>Unrecognised Technology</source>
        <translation>Unbekannte Technik</translation>
    </message>
    <message>
        <source>Volume Control</source>
        <translation>Lautstärkeregelung</translation>
    </message>
    <message>
        <source>Left/Right Volume Controls</source>
        <translation>Lautstärkeregelung links/rechts</translation>
    </message>
    <message>
        <source>Patch Caching</source>
        <translation>Patch-Zwischenspeicher</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>DiagramEntry</name>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
</context>
<context>
    <name>DotLegend</name>
    <message>
        <source>Black dot: fretted string  ·  ring: open string  ·  ×: string not played  ·  white number: finger  ·  colour of a note name: its note</source>
        <translation>Schwarzer Punkt: gegriffene Saite  ·  Ring: leere Saite  ·  ×: nicht gespielte Saite  ·  weiße Zahl: Finger  ·  Farbe eines Notennamens: seine Note</translation>
    </message>
    <message>
        <source>Black dot: fretted string  ·  ring: open string  ·  ×: string not played  ·  white number: finger</source>
        <translation>Schwarzer Punkt: gegriffene Saite  ·  Ring: leere Saite  ·  ×: nicht gespielte Saite  ·  weiße Zahl: Finger</translation>
    </message>
</context>
<context>
    <name>EdgeError</name>
    <message>
        <source>File open error</source>
        <translation>Fehler beim Öffnen der Datei</translation>
    </message>
    <message>
        <source>User directory file error</source>
        <translation>Fehler in der Datei des Benutzerverzeichnisses</translation>
    </message>
    <message>
        <source>File write error</source>
        <translation>Fehler beim Schreiben der Datei</translation>
    </message>
    <message>
        <source>Midi: The specified device identifier is out of range.</source>
        <translation>MIDI: Die angegebene Gerätekennung liegt außerhalb des gültigen Bereichs.</translation>
    </message>
    <message>
        <source>Midi: The specified resource is already allocated.</source>
        <translation>MIDI: Die angegebene Ressource ist bereits belegt.</translation>
    </message>
    <message>
        <source>Midi: The system is unable to allocate or lock memory.</source>
        <translation>MIDI: Das System kann keinen Speicher belegen oder sperren.</translation>
    </message>
    <message>
        <source>Midi: The specified pointer or structure is invalid.</source>
        <translation>MIDI: Der angegebene Zeiger oder die angegebene Struktur ist ungültig.</translation>
    </message>
    <message>
        <source>No MIDI port was found.</source>
        <translation>Es wurde kein MIDI-Anschluss gefunden.</translation>
    </message>
    <message>
        <source>Midi: The specified device handle is invalid.</source>
        <translation>MIDI: Das angegebene Geräte-Handle ist ungültig.</translation>
    </message>
    <message>
        <source>Midi: The hardware is busy with other data.</source>
        <translation>MIDI: Die Hardware ist mit anderen Daten beschäftigt.</translation>
    </message>
    <message>
        <source>Midi: The application sent a message without a status byte to a stream handle.</source>
        <translation>MIDI: Das Programm hat eine Nachricht ohne Statusbyte an ein Stream-Handle gesendet.</translation>
    </message>
    <message>
        <source>Midi: The device failed.</source>
        <translation>MIDI: Das Gerät ist ausgefallen.</translation>
    </message>
    <message>
        <source>Unable to check for updates.</source>
        <translation>Die Suche nach Aktualisierungen ist nicht möglich.</translation>
    </message>
    <message>
        <source>Printing failed</source>
        <translation>Drucken fehlgeschlagen</translation>
    </message>
    <message>
        <source>the synthesizer could not start</source>
        <translation>der Synthesizer konnte nicht starten</translation>
    </message>
    <message>
        <source>no sound output could be opened</source>
        <translation>keine Tonausgabe konnte geöffnet werden</translation>
    </message>
    <message>
        <source>cannot load the soundfont</source>
        <translation>die Soundfont konnte nicht geladen werden:</translation>
    </message>
    <message>
        <source>no General MIDI soundfont is installed</source>
        <translation>keine General-MIDI-Soundfont ist installiert</translation>
    </message>
    <message>
        <source>the sound module could not be loaded</source>
        <translation>das Tonmodul konnte nicht geladen werden</translation>
    </message>
</context>
<context>
    <name>FaceStyles</name>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Fett kursiv</translation>
    </message>
</context>
<context>
    <name>HtmlPage</name>
    <message>
        <source>This page shows a fretboard; only pages of chords load into the Scratch Pad.</source>
        <translation>Diese Seite zeigt ein Griffbrett; nur Seiten mit Akkorden lassen sich in den Notizblock laden.</translation>
    </message>
    <message>
        <source>This file is no Melvore page of chords; the Scratch Pad is left as it was.</source>
        <translation>Diese Datei ist keine Akkordseite von Melvore; der Notizblock bleibt unverändert.</translation>
    </message>
    <message>
        <source>This page is damaged: a chord record is cut short; the Scratch Pad is left as it was.</source>
        <translation>Diese Seite ist beschädigt: ein Akkordeintrag ist abgeschnitten; der Notizblock bleibt unverändert.</translation>
    </message>
</context>
<context>
    <name>HtmlPageUi</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>%1 and %2 already exist.
Do you want to replace them?</source>
        <translation>%1 und %2 existieren bereits.
Möchten Sie die Dateien ersetzen?</translation>
    </message>
    <message>
        <source>Save As HTML</source>
        <translation>Als HTML speichern</translation>
    </message>
    <message>
        <source>HTML Files (*.html *.htm)</source>
        <translation>HTML-Dateien (*.html *.htm)</translation>
    </message>
    <message>
        <source>SHTML Files (*.shtml)</source>
        <translation>SHTML-Dateien (*.shtml)</translation>
    </message>
    <message>
        <source>Plain Text (*.txt)</source>
        <translation>Reiner Text (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Load HTML to Scratch Pad</source>
        <translation>HTML in Notizblock laden</translation>
    </message>
</context>
<context>
    <name>Instrument</name>
    <message>
        <source>Piano</source>
        <translation>Klavier</translation>
    </message>
    <message>
        <source>Bright Acoustic Piano</source>
        <translation>Helles akustisches Klavier</translation>
    </message>
    <message>
        <source>Electric Grand Piano</source>
        <translation>Elektrischer Flügel</translation>
    </message>
    <message>
        <source>Honky-Tonk Piano</source>
        <translation>Honky-Tonk-Klavier</translation>
    </message>
    <message>
        <source>Rhodes Piano</source>
        <translation>Rhodes-Piano</translation>
    </message>
    <message>
        <source>Chorused Piano</source>
        <translation>Klavier mit Chorus</translation>
    </message>
    <message>
        <source>Harpsichord</source>
        <translation>Cembalo</translation>
    </message>
    <message>
        <source>Clavinet</source>
        <translation>Clavinet</translation>
    </message>
    <message>
        <source>Celesta</source>
        <translation>Celesta</translation>
    </message>
    <message>
        <source>Glockenspiel</source>
        <translation>Glockenspiel</translation>
    </message>
    <message>
        <source>Music Box</source>
        <translation>Spieluhr</translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation>Vibraphon</translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation>Marimba</translation>
    </message>
    <message>
        <source>Xylophone</source>
        <translation>Xylophon</translation>
    </message>
    <message>
        <source>Tubular Bells</source>
        <translation>Röhrenglocken</translation>
    </message>
    <message>
        <source>Dulcimer</source>
        <translation>Hackbrett</translation>
    </message>
    <message>
        <source>Hammond Organ</source>
        <translation>Hammondorgel</translation>
    </message>
    <message>
        <source>Percussive Organ</source>
        <translation>Perkussive Orgel</translation>
    </message>
    <message>
        <source>Rock Organ</source>
        <translation>Rockorgel</translation>
    </message>
    <message>
        <source>Church Organ</source>
        <translation>Kirchenorgel</translation>
    </message>
    <message>
        <source>Reed Organ</source>
        <translation>Harmonium</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>Akkordeon</translation>
    </message>
    <message>
        <source>Harmonica</source>
        <translation>Mundharmonika</translation>
    </message>
    <message>
        <source>Tango Accordion</source>
        <translation>Bandoneon</translation>
    </message>
    <message>
        <source>Acoustic Nylon Guitar</source>
        <translation>Akustikgitarre (Nylon)</translation>
    </message>
    <message>
        <source>Acoustic Steel Guitar</source>
        <translation>Akustikgitarre (Stahl)</translation>
    </message>
    <message>
        <source>Electric Jazz Guitar</source>
        <translation>E-Gitarre (Jazz)</translation>
    </message>
    <message>
        <source>Electric Clean Guitar</source>
        <translation>E-Gitarre (clean)</translation>
    </message>
    <message>
        <source>Electric Muted Guitar</source>
        <translation>E-Gitarre (gedämpft)</translation>
    </message>
    <message>
        <source>Overdriven Guitar</source>
        <translation>Übersteuerte Gitarre</translation>
    </message>
    <message>
        <source>Distortion Guitar</source>
        <translation>Verzerrte Gitarre</translation>
    </message>
    <message>
        <source>Guitar Harmonics</source>
        <translation>Gitarren-Flageolett</translation>
    </message>
    <message>
        <source>Acoustic Bass</source>
        <translation>Akustikbass</translation>
    </message>
    <message>
        <source>Electric Bass Fingered</source>
        <translation>E-Bass (gezupft)</translation>
    </message>
    <message>
        <source>Electric Bass Picked</source>
        <translation>E-Bass (Plektrum)</translation>
    </message>
    <message>
        <source>Fretless Bass</source>
        <translation>Bundloser Bass</translation>
    </message>
    <message>
        <source>Slap Bass 1</source>
        <translation>Slap-Bass 1</translation>
    </message>
    <message>
        <source>Slap Bass 2</source>
        <translation>Slap-Bass 2</translation>
    </message>
    <message>
        <source>Synth Bass 1</source>
        <translation>Synth-Bass 1</translation>
    </message>
    <message>
        <source>Synth Bass 2</source>
        <translation>Synth-Bass 2</translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>Violine</translation>
    </message>
    <message>
        <source>Viola</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Cello</source>
        <translation>Cello</translation>
    </message>
    <message>
        <source>Contrabass</source>
        <translation>Kontrabass</translation>
    </message>
    <message>
        <source>Tremolo Strings</source>
        <translation>Streicher-Tremolo</translation>
    </message>
    <message>
        <source>Pizzicato Strings</source>
        <translation>Streicher-Pizzicato</translation>
    </message>
    <message>
        <source>Orchestral Harp</source>
        <translation>Orchesterharfe</translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation>Pauken</translation>
    </message>
    <message>
        <source>String Ensemble 1</source>
        <translation>Streicherensemble 1</translation>
    </message>
    <message>
        <source>String Ensemble 2</source>
        <translation>Streicherensemble 2</translation>
    </message>
    <message>
        <source>Synth Strings 1</source>
        <translation>Synth-Streicher 1</translation>
    </message>
    <message>
        <source>Synth Strings 2</source>
        <translation>Synth-Streicher 2</translation>
    </message>
    <message>
        <source>Choir Aahs</source>
        <translation>Chor „Aah“</translation>
    </message>
    <message>
        <source>Voice Oohs</source>
        <translation>Stimme „Ooh“</translation>
    </message>
    <message>
        <source>Synth Voice</source>
        <translation>Synth-Stimme</translation>
    </message>
    <message>
        <source>Orchestral Hit</source>
        <translation>Orchesterschlag</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>Trompete</translation>
    </message>
    <message>
        <source>Trombone</source>
        <translation>Posaune</translation>
    </message>
    <message>
        <source>Tuba</source>
        <translation>Tuba</translation>
    </message>
    <message>
        <source>Muted Trumpet</source>
        <translation>Gedämpfte Trompete</translation>
    </message>
    <message>
        <source>French Horn</source>
        <translation>Waldhorn</translation>
    </message>
    <message>
        <source>Brass Section</source>
        <translation>Blechbläser</translation>
    </message>
    <message>
        <source>Synth Brass 1</source>
        <translation>Synth-Blechbläser 1</translation>
    </message>
    <message>
        <source>Synth Brass 2</source>
        <translation>Synth-Blechbläser 2</translation>
    </message>
    <message>
        <source>Soprano Sax</source>
        <translation>Sopransaxophon</translation>
    </message>
    <message>
        <source>Alto Sax</source>
        <translation>Altsaxophon</translation>
    </message>
    <message>
        <source>Tenor Sax</source>
        <translation>Tenorsaxophon</translation>
    </message>
    <message>
        <source>Baritone Sax</source>
        <translation>Baritonsaxophon</translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation>Oboe</translation>
    </message>
    <message>
        <source>English Horn</source>
        <translation>Englischhorn</translation>
    </message>
    <message>
        <source>Bassoon</source>
        <translation>Fagott</translation>
    </message>
    <message>
        <source>Clarinet</source>
        <translation>Klarinette</translation>
    </message>
    <message>
        <source>Piccolo</source>
        <translation>Piccoloflöte</translation>
    </message>
    <message>
        <source>Flute</source>
        <translation>Querflöte</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Blockflöte</translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation>Panflöte</translation>
    </message>
    <message>
        <source>Bottle Blow</source>
        <translation>Flaschenblasen</translation>
    </message>
    <message>
        <source>Shakuhachi</source>
        <translation>Shakuhachi</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>Pfeifen</translation>
    </message>
    <message>
        <source>Ocarina</source>
        <translation>Okarina</translation>
    </message>
    <message>
        <source>Synth Lead 1 Square Wave</source>
        <translation>Synth-Lead 1 Rechteckwelle</translation>
    </message>
    <message>
        <source>Synth Lead 2 Sawtooth Wave</source>
        <translation>Synth-Lead 2 Sägezahnwelle</translation>
    </message>
    <message>
        <source>Synth Lead 3 Caliope</source>
        <translation>Synth-Lead 3 Calliope</translation>
    </message>
    <message>
        <source>Synth Lead 4 Chiff</source>
        <translation>Synth-Lead 4 Chiff</translation>
    </message>
    <message>
        <source>Synth Lead 5 Charang</source>
        <translation>Synth-Lead 5 Charang</translation>
    </message>
    <message>
        <source>Synth Lead 6 Solo Synth Voice</source>
        <translation>Synth-Lead 6 Solostimme</translation>
    </message>
    <message>
        <source>Synth Lead 7 Bright Saw Wave</source>
        <translation>Synth-Lead 7 Helle Sägezahnwelle</translation>
    </message>
    <message>
        <source>Synth Lead 8 Bass and Lead</source>
        <translation>Synth-Lead 8 Bass und Lead</translation>
    </message>
    <message>
        <source>Synth Pad 1 Fantasia (New Age)</source>
        <translation>Synth-Pad 1 Fantasia (New Age)</translation>
    </message>
    <message>
        <source>Synth Pad 2 Warm</source>
        <translation>Synth-Pad 2 Warm</translation>
    </message>
    <message>
        <source>Synth Pad 3 Poly Synth</source>
        <translation>Synth-Pad 3 Polysynth</translation>
    </message>
    <message>
        <source>Synth Pad 4 Space Voice (choir)</source>
        <translation>Synth-Pad 4 Weltraumstimme (Chor)</translation>
    </message>
    <message>
        <source>Synth Pad 5 Bowed Glass</source>
        <translation>Synth-Pad 5 Gestrichenes Glas</translation>
    </message>
    <message>
        <source>Synth Pad 6 Metal</source>
        <translation>Synth-Pad 6 Metall</translation>
    </message>
    <message>
        <source>Synth Pad 7 Halo</source>
        <translation>Synth-Pad 7 Halo</translation>
    </message>
    <message>
        <source>Synth Pad 8 Sweep</source>
        <translation>Synth-Pad 8 Sweep</translation>
    </message>
    <message>
        <source>Synth SFX 1 Ice Rain</source>
        <translation>Synth-Effekt 1 Eisregen</translation>
    </message>
    <message>
        <source>Synth SFX 2 Sound Track</source>
        <translation>Synth-Effekt 2 Soundtrack</translation>
    </message>
    <message>
        <source>Synth SFX 3 Crystal</source>
        <translation>Synth-Effekt 3 Kristall</translation>
    </message>
    <message>
        <source>Synth SFX 4 Atmosphere</source>
        <translation>Synth-Effekt 4 Atmosphäre</translation>
    </message>
    <message>
        <source>Synth SFX 5 Brightness</source>
        <translation>Synth-Effekt 5 Helligkeit</translation>
    </message>
    <message>
        <source>Synth SFX 6 Goblins</source>
        <translation>Synth-Effekt 6 Kobolde</translation>
    </message>
    <message>
        <source>Synth SFX 7 Echo Drops</source>
        <translation>Synth-Effekt 7 Echotropfen</translation>
    </message>
    <message>
        <source>Synth SFX 8 Star Theme</source>
        <translation>Synth-Effekt 8 Sternenthema</translation>
    </message>
    <message>
        <source>Sitar</source>
        <translation>Sitar</translation>
    </message>
    <message>
        <source>Banjo</source>
        <translation>Banjo</translation>
    </message>
    <message>
        <source>Shamisen</source>
        <translation>Shamisen</translation>
    </message>
    <message>
        <source>Koto</source>
        <translation>Koto</translation>
    </message>
    <message>
        <source>Kalimba</source>
        <translation>Kalimba</translation>
    </message>
    <message>
        <source>Bagpipe</source>
        <translation>Dudelsack</translation>
    </message>
    <message>
        <source>Fiddle</source>
        <translation>Fiedel</translation>
    </message>
    <message>
        <source>Shanai</source>
        <translation>Shehnai</translation>
    </message>
    <message>
        <source>Tinkle Bells</source>
        <translation>Glöckchen</translation>
    </message>
    <message>
        <source>Agogo</source>
        <translation>Agogo</translation>
    </message>
    <message>
        <source>Steel Drums</source>
        <translation>Steeldrums</translation>
    </message>
    <message>
        <source>Woodblock</source>
        <translation>Holzblock</translation>
    </message>
    <message>
        <source>Taiko Drum</source>
        <translation>Taiko-Trommel</translation>
    </message>
    <message>
        <source>Melodic Drum</source>
        <translation>Melodische Trommel</translation>
    </message>
    <message>
        <source>Synth Drum</source>
        <translation>Synth-Trommel</translation>
    </message>
    <message>
        <source>Reverse Cymbal</source>
        <translation>Rückwärts-Becken</translation>
    </message>
    <message>
        <source>Guitar Fret Noise</source>
        <translation>Gitarren-Bundgeräusch</translation>
    </message>
    <message>
        <source>Breath Noise</source>
        <translation>Atemgeräusch</translation>
    </message>
    <message>
        <source>Seashore</source>
        <translation>Meeresrauschen</translation>
    </message>
    <message>
        <source>Bird Tweet</source>
        <translation>Vogelgezwitscher</translation>
    </message>
    <message>
        <source>Telephone Ring</source>
        <translation>Telefonklingeln</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Hubschrauber</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>Applaus</translation>
    </message>
    <message>
        <source>Gunshot</source>
        <translation>Schuss</translation>
    </message>
</context>
<context>
    <name>PrintedPages</name>
    <message>
        <source>- %i -</source>
        <translation>- %i -</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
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
    <name>QObject</name>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>General*</source>
        <translation>Allgemein*</translation>
    </message>
    <message>
        <source>Tuning</source>
        <translation>Stimmung</translation>
    </message>
    <message>
        <source>Scratch Pad</source>
        <translation>Notizblock</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Klang</translation>
    </message>
</context>
<context>
    <name>ScratchPad</name>
    <message>
        <source>To copy chord to Scratch Pad
you must mark the whole chord.
</source>
        <translation>Um einen Akkord in den Notizblock zu kopieren,
müssen Sie den ganzen Akkord markieren.
</translation>
    </message>
    <message>
        <source>Scratch Pad full.
To free up space go into Scratch Pad
and select View -&gt; Clear
or mark unwanted chords and cut.
</source>
        <translation>Der Notizblock ist voll.
Um Platz zu schaffen, wechseln Sie in den Notizblock
und wählen Ansicht -&gt; Leeren
oder markieren nicht benötigte Akkorde und schneiden sie aus.
</translation>
    </message>
    <message>
        <source>To edit the attribute of the chord
you must mark the whole chord.
Shortcut: Left mouse button double click just above chord frame.</source>
        <translation>Um die Eigenschaften des Akkords zu bearbeiten,
müssen Sie den ganzen Akkord markieren.
Kurzweg: Doppelklick mit der linken Maustaste direkt über dem Griffbild.</translation>
    </message>
</context>
<context>
    <name>ScratchPadStore</name>
    <message>
        <source>The Scratch Pad of the last session is damaged and was not restored. Its file:</source>
        <translation>Der Notizblock der letzten Sitzung ist beschädigt und wurde nicht wiederhergestellt. Seine Datei:</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <source>Tuning: </source>
        <translation>Stimmung: </translation>
    </message>
    <message>
        <source>Tng: </source>
        <translation>Stg: </translation>
    </message>
    <message>
        <source>Tng:</source>
        <translation>Stg:</translation>
    </message>
    <message>
        <source>  No.: %i</source>
        <translation>  Nr.: %i</translation>
    </message>
    <message>
        <source>  Inv: %i</source>
        <translation>  Umk: %i</translation>
    </message>
    <message>
        <source> Inv: %i</source>
        <translation> Umk: %i</translation>
    </message>
    <message>
        <source> I:%i</source>
        <translation> U:%i</translation>
    </message>
    <message>
        <source>   Page %i of %i</source>
        <translation>   Seite %i von %i</translation>
    </message>
    <message>
        <source>  Pg %i/%i</source>
        <translation>  S. %i/%i</translation>
    </message>
    <message>
        <source>   Player shapes</source>
        <translation>   Spielgriffe</translation>
    </message>
    <message>
        <source> Player</source>
        <translation> Spiel</translation>
    </message>
    <message>
        <source>  Capo %i</source>
        <translation>  Kapo %i</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>There is an updated version %u.%02u of Melvore available online.

Do you want to go to the website?

(Note: To update you will have to download version %u.%02u, exit this
version %u.%02u and install the new version over this existing version.)</source>
        <translation>Eine aktualisierte Version %u.%02u von Melvore ist online verfügbar.

Möchten Sie die Website öffnen?

(Hinweis: Zum Aktualisieren laden Sie Version %u.%02u herunter, beenden diese
Version %u.%02u und installieren die neue Version über die vorhandene.)</translation>
    </message>
    <message>
        <source>There is a new major version %u.%02u of Melvore available online.

Do you want to go to the website?

(Note: This is an upgrade of your installed version %u.%02u.)</source>
        <translation>Eine neue Hauptversion %u.%02u von Melvore ist online verfügbar.

Möchten Sie die Website öffnen?

(Hinweis: Dies ist ein Upgrade Ihrer installierten Version %u.%02u.)</translation>
    </message>
    <message>
        <source>The download page was not opened: its address is not a secure web (https) address.</source>
        <translation>Die Download-Seite wurde nicht geöffnet: Ihre Adresse ist keine sichere Webadresse (https).</translation>
    </message>
    <message>
        <source>Please visit </source>
        <translation>Bitte besuchen Sie </translation>
    </message>
    <message>
        <source>An update check is already running. Please wait for its answer.</source>
        <translation>Die Suche nach Aktualisierungen läuft bereits. Bitte warten Sie auf ihre Antwort.</translation>
    </message>
</context>
<context>
    <name>UserChordEntry</name>
    <message>
        <source>No notes selected</source>
        <translation>Keine Noten ausgewählt</translation>
    </message>
    <message>
        <source>No chord name</source>
        <translation>Kein Akkordname</translation>
    </message>
    <message>
        <source>A chord name cannot contain &quot;~&quot;. Please choose another name.</source>
        <translation>Ein Akkordname darf kein „~“ enthalten. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
</context>
<context>
    <name>UserDirectoryStore</name>
    <message>
        <source>copyFile(</source>
        <translation>Kopieren von </translation>
    </message>
    <message>
        <source>to
</source>
        <translation> nach
</translation>
    </message>
    <message>
        <source>) failed</source>
        <translation> fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>melvore::AboutDialog</name>
    <message>
        <source>Copyright (C) 2026 Daskor</source>
        <translation>Copyright (C) 2026 Daskor</translation>
    </message>
    <message>
        <source>Melvore is free to use and to pass on unchanged.

It is provided &quot;as is&quot;, without warranty of any kind, express or implied, including but not limited to the warranties of merchantability, fitness for a particular purpose and noninfringement. In no event shall the authors be liable for any claim, damages or other liability arising from, out of or in connection with the program or its use.

Sound: the General MIDI soundfont of your system, played with FluidSynth.</source>
        <translation>Melvore darf frei verwendet und unverändert weitergegeben werden.

Es wird „wie besehen“ bereitgestellt, ohne ausdrückliche oder stillschweigende Gewährleistung jeglicher Art, einschließlich, aber nicht beschränkt auf die Gewährleistung der Marktgängigkeit, der Eignung für einen bestimmten Zweck und der Nichtverletzung von Rechten Dritter. In keinem Fall haften die Autoren für Ansprüche, Schäden oder sonstige Haftung, die aus dem Programm, im Zusammenhang mit ihm oder seiner Verwendung entstehen.

Klang: die General-MIDI-Soundfont Ihres Systems, gespielt mit FluidSynth.</translation>
    </message>
    <message>
        <source>Platform: %1</source>
        <translation>Plattform: %1</translation>
    </message>
    <message>
        <source> Version %1</source>
        <translation> Version %1</translation>
    </message>
    <message>
        <source>  Aspect Ratio:%1 DPI:%2</source>
        <translation>  Seitenverhältnis:%1 DPI:%2</translation>
    </message>
    <message>
        <source>About Melvore</source>
        <translation>Über Melvore</translation>
    </message>
    <message>
        <source>Version %1.%2</source>
        <translation>Version %1.%2</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Plattform</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Spenden</translation>
    </message>
</context>
<context>
    <name>melvore::AddUserChordDialog</name>
    <message>
        <source>Notes</source>
        <translation>Noten</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Add New Chord to User Directory</source>
        <translation>Neuen Akkord ins Benutzerverzeichnis aufnehmen</translation>
    </message>
    <message>
        <source>Chord Name</source>
        <translation>Akkordname</translation>
    </message>
    <message>
        <source>Modify Chord in User Directory</source>
        <translation>Akkord im Benutzerverzeichnis ändern</translation>
    </message>
</context>
<context>
    <name>melvore::BoundedNumberEdit</name>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Bitte geben Sie eine ganze Zahl zwischen %1 und %2 ein.</translation>
    </message>
</context>
<context>
    <name>melvore::ChordDirectoryDialog</name>
    <message>
        <source>Short names</source>
        <translation>Kurznamen</translation>
    </message>
    <message>
        <source>Chord Directory</source>
        <translation>Akkordverzeichnis</translation>
    </message>
    <message>
        <source>Chord types</source>
        <translation>Akkordtypen</translation>
    </message>
    <message>
        <source>&amp;UP</source>
        <translation>&amp;HOCH</translation>
    </message>
    <message>
        <source>&amp;DOWN</source>
        <translation>&amp;RUNTER</translation>
    </message>
</context>
<context>
    <name>melvore::ChordSymbol</name>
    <message>
        <source>&quot;%1&quot; is not a chord symbol Melvore knows. Nearest: %2</source>
        <translation>„%1“ ist kein Akkordsymbol, das Melvore kennt. Am nächsten: %2</translation>
    </message>
</context>
<context>
    <name>melvore::DiagramPage</name>
    <message>
        <source>6th</source>
        <translation>6.</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>5.</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>4.</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3.</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2.</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radierer</translation>
    </message>
    <message>
        <source>Clear previous selection on initialisation</source>
        <translation>Vorherige Auswahl beim Öffnen löschen</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>Griffbild</translation>
    </message>
    <message>
        <source>Tuning</source>
        <translation>Stimmung</translation>
    </message>
    <message>
        <source>Fret no.</source>
        <translation>Bund Nr.</translation>
    </message>
</context>
<context>
    <name>melvore::DisplayPage</name>
    <message>
        <source>Notes Colour</source>
        <translation>Farbe der Noten</translation>
    </message>
    <message>
        <source>Notes on frets</source>
        <translation>Noten auf den Bünden</translation>
    </message>
    <message>
        <source>Filter fonts</source>
        <translation>Schriften filtern</translation>
    </message>
    <message>
        <source>Font Title...</source>
        <translation>Schrift des Titels...</translation>
    </message>
    <message>
        <source>Player shapes</source>
        <translation>Spielgriffe</translation>
    </message>
    <message>
        <source>Shape names with a capo</source>
        <translation>Griffformen mit Kapodaster nennen</translation>
    </message>
    <message>
        <source>Slash names</source>
        <translation>Slash-Namen</translation>
    </message>
</context>
<context>
    <name>melvore::EntryAttributesDialog</name>
    <message>
        <source>1st</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2.</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3.</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>4.</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>5.</translation>
    </message>
    <message>
        <source>6th</source>
        <translation>6.</translation>
    </message>
    <message>
        <source>%1 string</source>
        <translation>%1 Saite</translation>
    </message>
    <message>
        <source>%1 not played</source>
        <translation>%1 nicht gespielt</translation>
    </message>
    <message>
        <source>%1 fret %2</source>
        <translation>%1 Bund %2</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Scratch Pad Chord Attributes</source>
        <translation>Eigenschaften des Notizblock-Akkords</translation>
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
        <source>Page Title</source>
        <translation>Seitentitel</translation>
    </message>
    <message>
        <source>Display page title</source>
        <translation>Seitentitel anzeigen</translation>
    </message>
    <message>
        <source>Chord Title</source>
        <translation>Akkordtitel</translation>
    </message>
    <message>
        <source>Upper line</source>
        <translation>Obere Zeile</translation>
    </message>
    <message>
        <source>Lower line</source>
        <translation>Untere Zeile</translation>
    </message>
    <message>
        <source>Display chord title</source>
        <translation>Akkordtitel anzeigen</translation>
    </message>
    <message>
        <source>Not Played</source>
        <translation>Nicht gespielt</translation>
    </message>
    <message>
        <source>Fret</source>
        <translation>Bund</translation>
    </message>
    <message>
        <source>%1 note</source>
        <translation>Note der %1</translation>
    </message>
    <message>
        <source>%1 accidental</source>
        <translation>Vorzeichen der %1</translation>
    </message>
    <message>
        <source>Accidental</source>
        <translation>Vorzeichen</translation>
    </message>
    <message>
        <source>Mark with X</source>
        <translation>Mit X markieren</translation>
    </message>
    <message>
        <source>Mark %1 with X</source>
        <translation>%1 mit X markieren</translation>
    </message>
    <message>
        <source>Finger on %1</source>
        <translation>Finger auf der %1</translation>
    </message>
    <message>
        <source>Raise finger on %1</source>
        <translation>Finger auf der %1 nach oben</translation>
    </message>
    <message>
        <source>Lower finger on %1</source>
        <translation>Finger auf der %1 nach unten</translation>
    </message>
    <message>
        <source>Finger Position</source>
        <translation>Fingerposition</translation>
    </message>
</context>
<context>
    <name>melvore::FilteredFontDialog</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsie</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Schrift:</translation>
    </message>
    <message>
        <source>Filter fonts</source>
        <translation>Schriften filtern</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>Schrift&amp;stil:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effekte</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Durchgestrichen</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Farbe:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>AaBbYyZz</source>
        <translation>AaBbYyZz</translation>
    </message>
    <message>
        <source>%1, %2 points%3</source>
        <translation>%1, %2 Punkt%3</translation>
    </message>
    <message>
        <source>Size must be between %i and %i points.</source>
        <translation>Die Größe muss zwischen %i und %i Punkt liegen.</translation>
    </message>
</context>
<context>
    <name>melvore::GeneralPage</name>
    <message>
        <source>Date last checked: </source>
        <translation>Zuletzt gesucht am: </translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>noch nie gesucht</translation>
    </message>
    <message>
        <source>Reduced Span</source>
        <translation>Reduzierte Spannweite</translation>
    </message>
    <message>
        <source>Include History</source>
        <translation>Mit Verlauf</translation>
    </message>
    <message>
        <source>Check for updates every</source>
        <translation>Nach Aktualisierungen suchen alle</translation>
    </message>
    <message>
        <source>Buffer size</source>
        <translation>Puffergröße</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aktualisierungen</translation>
    </message>
    <message>
        <source>Days between checks</source>
        <translation>Tage zwischen den Suchen</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Jetzt suchen</translation>
    </message>
    <message>
        <source>days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>This installed version: %1.%2.</source>
        <translation>Installierte Version: %1.%2.</translation>
    </message>
    <message>
        <source>Go to download page for latest version</source>
        <translation>Zur Download-Seite der neuesten Version</translation>
    </message>
    <message>
        <source>Latest version: %1.%2.</source>
        <translation>Neueste Version: %1.%2.</translation>
    </message>
    <message>
        <source>Go to download page for ver. %1.%2.</source>
        <translation>Zur Download-Seite der Version %1.%2.</translation>
    </message>
</context>
<context>
    <name>melvore::HelpWindow</name>
    <message>
        <source>Melvore Help</source>
        <translation>Melvore-Hilfe</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Benutzerhandbuch</translation>
    </message>
</context>
<context>
    <name>melvore::HtmlFormatPage</name>
    <message>
        <source>Melvore Html Font</source>
        <translation>Melvore-HTML-Schrift</translation>
    </message>
    <message>
        <source>Colour settings</source>
        <translation>Farbeinstellungen</translation>
    </message>
    <message>
        <source>Enable inline style</source>
        <translation>Inline-Stil verwenden</translation>
    </message>
    <message>
        <source>Incl. Language tag</source>
        <translation>Mit Sprachangabe</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Text</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Hintergrund</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Colour preview</source>
        <translation>Farbvorschau</translation>
    </message>
</context>
<context>
    <name>melvore::LanguageDialog</name>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>German Note symbols</source>
        <translation>Deutsche Notennamen</translation>
    </message>
    <message>
        <source>Ab-&gt;As, A#-&gt;Ais,Bb-&gt;B, B-&gt;H etc.</source>
        <translation>Ab-&gt;As, A#-&gt;Ais,Bb-&gt;B, B-&gt;H usw.</translation>
    </message>
</context>
<context>
    <name>melvore::MainStatusBar</name>
    <message>
        <source>For Help, press F1</source>
        <translation>Drücken Sie F1, um Hilfe zu erhalten</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Chord</source>
        <translation>Akkord</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Feststelltaste</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation>Num-Taste</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <translation>Rollen-Taste</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>RF</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Statusleiste</translation>
    </message>
</context>
<context>
    <name>melvore::MainWindow</name>
    <message>
        <source>The Scratch Pad has changed since it was loaded from or saved to its page:
%1

Save the page?</source>
        <translation>Der Notizblock wurde geändert, seit er aus seiner Seite geladen oder in sie gespeichert wurde:
%1

Seite speichern?</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Weitere Werkzeuge</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
</context>
<context>
    <name>melvore::MidiOutPage</name>
    <message>
        <source>MIDI Out</source>
        <translation>MIDI-Ausgang</translation>
    </message>
    <message>
        <source>Output device</source>
        <translation>Ausgabegerät</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Technik</translation>
    </message>
    <message>
        <source>Number of voices</source>
        <translation>Anzahl der Stimmen</translation>
    </message>
    <message>
        <source>Number of simultaneous notes</source>
        <translation>Anzahl gleichzeitiger Noten</translation>
    </message>
    <message>
        <source>Features supported</source>
        <translation>Unterstützte Funktionen</translation>
    </message>
</context>
<context>
    <name>melvore::NoteDiagramInput</name>
    <message>
        <source>6th</source>
        <translation>6.</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>5.</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>4.</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3.</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2.</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>open</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>fret %1</source>
        <translation>Bund %1</translation>
    </message>
    <message>
        <source>Chord diagram</source>
        <translation>Griffbild</translation>
    </message>
    <message>
        <source>%1 string %2 %3</source>
        <translation>%1 Saite %2 %3</translation>
    </message>
    <message>
        <source>Cursor on the %1 string, %2</source>
        <translation>Cursor auf der %1 Saite, %2</translation>
    </message>
    <message>
        <source>%1. %2.</source>
        <translation>%1. %2.</translation>
    </message>
    <message>
        <source>No marks</source>
        <translation>Keine Markierungen</translation>
    </message>
</context>
<context>
    <name>melvore::NoteEntryDialog</name>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
</context>
<context>
    <name>melvore::NoteEntryPage</name>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
</context>
<context>
    <name>melvore::NotesPage</name>
    <message>
        <source>Clear previous selection on initialisation</source>
        <translation>Vorherige Auswahl beim Öffnen löschen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Noten</translation>
    </message>
    <message>
        <source>Chord symbol</source>
        <translation>Akkordsymbol</translation>
    </message>
    <message>
        <source>Chord &amp;symbol</source>
        <translation>Akkord&amp;symbol</translation>
    </message>
</context>
<context>
    <name>melvore::OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Options pages</source>
        <translation>Seiten der Optionen</translation>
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
        <source>&amp;Apply</source>
        <translation>&amp;Übernehmen</translation>
    </message>
</context>
<context>
    <name>melvore::PageView</name>
    <message>
        <source>Scratch pad</source>
        <translation>Notizblock</translation>
    </message>
    <message>
        <source>Chord display</source>
        <translation>Akkordanzeige</translation>
    </message>
    <message>
        <source>Fretboard</source>
        <translation>Griffbrett</translation>
    </message>
    <message>
        <source>%1 chords</source>
        <translation>%1 Akkorde</translation>
    </message>
    <message>
        <source>No chord</source>
        <translation>Kein Akkord</translation>
    </message>
    <message>
        <source>%1, no chords</source>
        <translation>%1, keine Akkorde</translation>
    </message>
    <message>
        <source>%1, page %2 of %3, %4 chords</source>
        <translation>%1, Seite %2 von %3, %4 Akkorde</translation>
    </message>
    <message>
        <source>%1, %2 marked</source>
        <translation>%1, %2 markiert</translation>
    </message>
    <message>
        <source>Add Chord to User Directory</source>
        <translation>Akkord ins Benutzerverzeichnis aufnehmen</translation>
    </message>
</context>
<context>
    <name>melvore::ScratchPadPage</name>
    <message>
        <source>Display Page Title</source>
        <translation>Seitentitel anzeigen</translation>
    </message>
    <message>
        <source>Default to Display Chord Titles
on saving to Scratch Pad</source>
        <translation>Akkordtitel beim Speichern in
den Notizblock standardmäßig anzeigen</translation>
    </message>
    <message>
        <source>Display Chord Title at
bottom of chord frame</source>
        <translation>Akkordtitel unten
im Griffbild anzeigen</translation>
    </message>
    <message>
        <source>Filter fonts</source>
        <translation>Schriften filtern</translation>
    </message>
    <message>
        <source>Set All Chord Titles in
Active Scratch Pad</source>
        <translation>Alle Akkordtitel im
aktiven Notizblock setzen</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Justification</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Chord Title Font...</source>
        <translation>Schrift der Akkordtitel...</translation>
    </message>
</context>
<context>
    <name>melvore::SizeDialog</name>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Chords per row</source>
        <translation>Akkorde pro Zeile</translation>
    </message>
</context>
<context>
    <name>melvore::SoundPage</name>
    <message>
        <source>Instrument</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>Velocity:</source>
        <translation>Anschlagstärke:</translation>
    </message>
    <message>
        <source>Note Duration:</source>
        <translation>Notendauer:</translation>
    </message>
    <message>
        <source>%1ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Note Separation:</source>
        <translation>Notenabstand:</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Testen</translation>
    </message>
</context>
<context>
    <name>melvore::TuningPage</name>
    <message>
        <source>1st</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2.</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3.</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>4.</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>5.</translation>
    </message>
    <message>
        <source>6th</source>
        <translation>6.</translation>
    </message>
    <message>
        <source>Enable sound on adjusting tuning</source>
        <translation>Beim Ändern der Stimmung anspielen</translation>
    </message>
    <message>
        <source>Set &amp;Regular</source>
        <translation>Auf &amp;Normalstimmung</translation>
    </message>
    <message>
        <source>Sets the open tuning it names</source>
        <translation>Stellt die genannte offene Stimmung ein</translation>
    </message>
    <message>
        <source>Open tuning</source>
        <translation>Offene Stimmung</translation>
    </message>
    <message>
        <source>%1 string</source>
        <translation>%1 Saite</translation>
    </message>
    <message>
        <source>Up and Down retune the string a semitone</source>
        <translation>Pfeil hoch und runter stimmen die Saite um einen Halbton um</translation>
    </message>
    <message>
        <source>Sound the %1 string</source>
        <translation>Die %1 Saite anschlagen</translation>
    </message>
    <message>
        <source>Set &amp;%1</source>
        <translation>&amp;%1 einstellen</translation>
    </message>
    <message>
        <source>Named tunings</source>
        <translation>Benannte Stimmungen</translation>
    </message>
    <message>
        <source>&amp;Tunings</source>
        <translation>&amp;Stimmungen</translation>
    </message>
    <message>
        <source>Capo</source>
        <translation>Kapodaster</translation>
    </message>
    <message>
        <source>The fret the capo clamps; 0 for none</source>
        <translation>Der Bund, an dem der Kapodaster sitzt; 0 für keinen</translation>
    </message>
    <message>
        <source>&amp;Capo</source>
        <translation>&amp;Kapodaster</translation>
    </message>
</context>
<context>
    <name>melvore::UserDirectoryDialog</name>
    <message>
        <source>&amp;Modify</source>
        <translation>&amp;Ändern</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>User Directory</source>
        <translation>Benutzerverzeichnis</translation>
    </message>
    <message>
        <source>User chords</source>
        <translation>Benutzerakkorde</translation>
    </message>
    <message>
        <source>User c&amp;hords</source>
        <translation>Benutzer&amp;akkorde</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Noten</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>Keine Auswahl</translation>
    </message>
</context>
</TS>
