<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nl">
<context>
    <name>Help</name>
    <message>
        <source>Het helpbestand %1 is niet gevonden</source>
        <translation>The help file %1 was not found</translation>
    </message>
    <message>
        <source>De helpmodule ontbreekt (gezocht: %1)</source>
        <translation>The help module is missing (looked for: %1)</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Nederlands</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>&amp;Fretmal…</source>
        <translation>Fret &amp;template…</translation>
    </message>
    <message>
        <source>&amp;Snarenset…</source>
        <translation>&amp;String set…</translation>
    </message>
    <message>
        <source>Fretten &amp;meten…</source>
        <translation>&amp;Measure frets…</translation>
    </message>
    <message>
        <source>&amp;Taal</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>De taalkeuze kon niet worden opgeslagen.</source>
        <translation>The language choice could not be saved.</translation>
    </message>
    <message>
        <source>De taalkeuze is opgeslagen.</source>
        <translation>The language choice has been saved.</translation>
    </message>
    <message>
        <source>De nieuwe taal geldt vanaf de volgende start van Mensurio.</source>
        <translation>The new language takes effect the next time Mensurio starts.</translation>
    </message>
    <message>
        <source>&amp;Extra</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>Help    </source>
        <translation>Help    </translation>
    </message>
    <message>
        <source>Help onderwerpen</source>
        <translation>Help topics</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Afdrukken mislukt: %1</source>
        <translation>Printing failed: %1</translation>
    </message>
    <message>
        <source>Afdrukken mislukt: de printer kan niet worden geopend</source>
        <translation>Printing failed: the printer cannot be opened</translation>
    </message>
    <message>
        <source>Afdrukken mislukt: de printer kan geen nieuwe pagina beginnen</source>
        <translation>Printing failed: the printer cannot start a new page</translation>
    </message>
    <message>
        <source>Afdrukken mislukt: de afdruktaak kon niet worden afgesloten</source>
        <translation>Printing failed: the print job could not be finished</translation>
    </message>
</context>
<context>
    <name>Reports</name>
    <message>
        <source>Uitvoer is leeg, klik op berekenen</source>
        <translation>Output is empty, click on calculate</translation>
    </message>
    <message>
        <source>Mensurio – snaarberekening</source>
        <translation>Mensurio – string calculation</translation>
    </message>
    <message>
        <source>Mensurio – fretafstanden</source>
        <translation>Mensurio – fret distances</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>--language verwacht nl of en</source>
        <translation>--language expects nl or en</translation>
    </message>
    <message>
        <source>--language verwacht nl of en, niet &apos;%1&apos;</source>
        <translation>--language expects nl or en, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Gebruik: mensurio-cli OPDRACHT [OPTIES]

Opdrachten:
  frets     fretafstanden voor een mensuur en stemming
  template  fretmal op ware grootte als PDF, SVG of DXF
  set       spanningen van een snarenset (JSON-bestand)
  identify  stemming en mensuur uit gemeten fretafstanden

  mensurio-cli OPDRACHT --help  toont de opties van een opdracht.
  --language nl|en              taal van teksten en meldingen.
</source>
        <translation>Usage: mensurio-cli COMMAND [OPTIONS]

Commands:
  frets     fret distances for a scale length and temperament
  template  full-size fret template as PDF, SVG or DXF
  set       tensions of a string set (JSON file)
  identify  temperament and scale length from measured fret distances

  mensurio-cli COMMAND --help   shows the options of a command.
  --language nl|en              language of texts and messages.
</translation>
    </message>
    <message>
        <source>onbekende opdracht &apos;%1&apos; (zie mensurio-cli --help)</source>
        <translation>unknown command &apos;%1&apos; (see mensurio-cli --help)</translation>
    </message>
</context>
<context>
    <name>mensurio::AboutBox</name>
    <message>
        <source>Programmapictogram: een gele elektrische gitaar</source>
        <translation>Program icon: a yellow electric guitar</translation>
    </message>
    <message>
        <source>Mensurio is vrije software onder de GNU General Public License, versie 3 of later (GPL-3.0-or-later).</source>
        <translation>Mensurio is free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later).</translation>
    </message>
</context>
<context>
    <name>mensurio::ChartWindow</name>
    <message>
        <source>Luit - darm, nylon</source>
        <translation>Lute - gut, nylon</translation>
    </message>
    <message>
        <source>5sn Banjo - staal</source>
        <translation>5-string Banjo - steel</translation>
    </message>
    <message>
        <source>Dulcimer - staal</source>
        <translation>Dulcimer - steel</translation>
    </message>
    <message>
        <source>Gitaar - nylon, darm</source>
        <translation>Guitar - nylon, gut</translation>
    </message>
    <message>
        <source>Gitaar - staal</source>
        <translation>Guitar - steel</translation>
    </message>
    <message>
        <source>Mandoline,Mandola,Viool - staal</source>
        <translation>Mandolin, Mandola, Violin - steel</translation>
    </message>
    <message>
        <source>Verhouding  Snaarspanning/Snaarlengte</source>
        <translation>Ratio string tension/string length</translation>
    </message>
    <message>
        <source>Spanning in kg</source>
        <translation>Tension in kg</translation>
    </message>
    <message>
        <source>Lengte in cm</source>
        <translation>Length in cm</translation>
    </message>
    <message>
        <source>Grafiek snaarspanning tegen snaarlengte</source>
        <translation>Chart of string tension against string length</translation>
    </message>
</context>
<context>
    <name>mensurio::FretWindow</name>
    <message>
        <source>Fretafstanden in cm en Inch</source>
        <translation>Fret distances in cm and inch</translation>
    </message>
    <message>
        <source>Invoer</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Mensuurlengte in cm</source>
        <translation>Scale length in cm</translation>
    </message>
    <message>
        <source>Stemming</source>
        <translation>Temperament</translation>
    </message>
    <message>
        <source>Stemming </source>
        <translation>Temperament </translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Chromatisch</source>
        <translation>Chromatic</translation>
    </message>
    <message>
        <source>Diatonisch</source>
        <translation>Diatonic</translation>
    </message>
    <message>
        <source>&amp;Berekenen</source>
        <translation>&amp;Calculate</translation>
    </message>
    <message>
        <source>Berekenen</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>&amp;Afdrukken</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Afdrukken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Standaard fretposities</source>
        <translation>Standard fret positions</translation>
    </message>
    <message>
        <source>Toets</source>
        <translation>Fingerboard</translation>
    </message>
    <message>
        <source>Diatonisch: linker muisknop voegt een fret toe, rechter muisknop verwijdert hem; met het toetsenbord kiezen de pijltjestoetsen een fret en zet de spatiebalk hem aan of uit</source>
        <translation>Diatonic: the left mouse button adds a fret, the right mouse button removes it; on the keyboard the arrow keys choose a fret and the space bar switches it on or off</translation>
    </message>
    <message>
        <source> Oktaaf</source>
        <translation> Octave</translation>
    </message>
    <message>
        <source>Oktaaf</source>
        <translation>Octave</translation>
    </message>
    <message>
        <source>Toegevoegde frets</source>
        <translation>Added frets</translation>
    </message>
    <message>
        <source>Centimeter</source>
        <translation>Centimetre</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Inch</translation>
    </message>
    <message>
        <source>Fretafstanden in centimeter</source>
        <translation>Fret distances in centimetres</translation>
    </message>
    <message>
        <source>Fretafstanden in inch</source>
        <translation>Fret distances in inches</translation>
    </message>
    <message>
        <source>Verkeerd floating-point formaat</source>
        <translation>Invalid floating-point format</translation>
    </message>
</context>
<context>
    <name>mensurio::HelpViewer</name>
    <message>
        <source>Zoektekst</source>
        <translation>Search text</translation>
    </message>
    <message>
        <source>Vorige zoekopdracht</source>
        <translation>Previous search</translation>
    </message>
    <message>
        <source>Volgende zoekopdracht</source>
        <translation>Next search</translation>
    </message>
    <message>
        <source>Eerste resultaten</source>
        <translation>First results</translation>
    </message>
    <message>
        <source>Vorige resultaten</source>
        <translation>Previous results</translation>
    </message>
    <message>
        <source>Volgende resultaten</source>
        <translation>Next results</translation>
    </message>
    <message>
        <source>Laatste resultaten</source>
        <translation>Last results</translation>
    </message>
    <message>
        <source>Mensurio - Help onderwerpen</source>
        <translation>Mensurio - Help topics</translation>
    </message>
    <message>
        <source>Het helpbestand %1 kan niet worden gelezen</source>
        <translation>The help file %1 cannot be read</translation>
    </message>
    <message>
        <source>Inhoud</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Vorige</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Volgende</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>&amp;Trefwoord:</source>
        <translation>&amp;Keyword:</translation>
    </message>
    <message>
        <source>Trefwoord zoeken in de index</source>
        <translation>Search for a keyword in the index</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Zoeken</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Helptekst</source>
        <translation>Help text</translation>
    </message>
</context>
<context>
    <name>mensurio::MainWindow</name>
    <message>
        <source>Spanning :</source>
        <translation>Tension :</translation>
    </message>
    <message>
        <source>Diameter :</source>
        <translation>Diameter :</translation>
    </message>
    <message>
        <source>Frequentie :</source>
        <translation>Frequency :</translation>
    </message>
    <message>
        <source>Lengte :</source>
        <translation>Length :</translation>
    </message>
    <message>
        <source>Dichtheid</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>Invoer</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Lengte</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diameter</translation>
    </message>
    <message>
        <source>Spanning</source>
        <translation>Tension</translation>
    </message>
    <message>
        <source>Gitaar - staal</source>
        <translation>Guitar - steel</translation>
    </message>
    <message>
        <source>&amp;Grafiek</source>
        <translation>&amp;Chart</translation>
    </message>
    <message>
        <source>Frequentie</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Oktaaf</source>
        <translation>Octave</translation>
    </message>
    <message>
        <source>Snaartype</source>
        <translation>String type</translation>
    </message>
    <message>
        <source>Staal</source>
        <translation>Steel</translation>
    </message>
    <message>
        <source>Nylon</source>
        <translation>Nylon</translation>
    </message>
    <message>
        <source>Darm</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Messing</source>
        <translation>Brass</translation>
    </message>
    <message>
        <source>Carbon</source>
        <translation>Carbon</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Uitvoer</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>% belasting</source>
        <translation>% load</translation>
    </message>
    <message>
        <source>Breekpunt</source>
        <translation>Breaking load</translation>
    </message>
    <message>
        <source>&amp;Frets</source>
        <translation>&amp;Frets</translation>
    </message>
    <message>
        <source>Berekenen</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Afdrukken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Lengte in cm</source>
        <translation>Length in cm</translation>
    </message>
    <message>
        <source>Diameter in %1</source>
        <translation>Diameter in %1</translation>
    </message>
    <message>
        <source>Eenheid diameter</source>
        <translation>Diameter unit</translation>
    </message>
    <message>
        <source>Spanning in kg</source>
        <translation>Tension in kg</translation>
    </message>
    <message>
        <source>Frequentie in Hz</source>
        <translation>Frequency in Hz</translation>
    </message>
    <message>
        <source>Noten</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Dichtheid in kg/m3</source>
        <translation>Density in kg/m3</translation>
    </message>
    <message>
        <source>Oktaaf omhoog</source>
        <translation>Octave up</translation>
    </message>
    <message>
        <source>Oktaaf omlaag</source>
        <translation>Octave down</translation>
    </message>
    <message>
        <source>Grafiek</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Frets</source>
        <translation>Frets</translation>
    </message>
</context>
<context>
    <name>mensurio::NumberSpinBox</name>
    <message>
        <source>%1: %2 is geen getal</source>
        <translation>%1: %2 is not a number</translation>
    </message>
    <message>
        <source>%1: %2 ligt niet tussen %3 en %4</source>
        <translation>%1: %2 is not between %3 and %4</translation>
    </message>
    <message>
        <source>%1: %2 is geen geheel getal</source>
        <translation>%1: %2 is not a whole number</translation>
    </message>
    <message>
        <source>%1: %2 heeft meer dan %3 decimalen</source>
        <translation>%1: %2 has more than %3 decimals</translation>
    </message>
    <message>
        <source>%1; de waarde blijft %2%3</source>
        <translation>%1; the value stays %2%3</translation>
    </message>
</context>
</TS>
