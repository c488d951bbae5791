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
    <name>Presets</name>
    <message>
        <source>Barokgitaar, vijf koren (darm, a&apos; = 415)</source>
        <translation>Baroque guitar, five courses (gut, a&apos; = 415)</translation>
    </message>
    <message>
        <source>Barokluit, elf koren (darm, a&apos; = 415)</source>
        <translation>Baroque lute, eleven courses (gut, a&apos; = 415)</translation>
    </message>
    <message>
        <source>Barokviool (darm, a&apos; = 415)</source>
        <translation>Baroque violin (gut, a&apos; = 415)</translation>
    </message>
    <message>
        <source>Basgitaar, vier snaren (light 45-100, vernikkeld staal)</source>
        <translation>Bass guitar, four strings (light 45-100, nickel-plated steel)</translation>
    </message>
    <message>
        <source>Elektrische gitaar (D&apos;Addario EXL110, vernikkeld staal)</source>
        <translation>Electric guitar (D&apos;Addario EXL110, nickel-plated steel)</translation>
    </message>
    <message>
        <source>Keltische harp (darm, twaalf snaren)</source>
        <translation>Celtic harp (gut, twelve strings)</translation>
    </message>
    <message>
        <source>Klassieke gitaar (D&apos;Addario EJ45: nylon, verzilverd omwonden)</source>
        <translation>Classical guitar (D&apos;Addario EJ45: nylon, silver-plated wound)</translation>
    </message>
    <message>
        <source>Mandoline (D&apos;Addario EJ74)</source>
        <translation>Mandolin (D&apos;Addario EJ74)</translation>
    </message>
    <message>
        <source>Renaissanceluit in G, zes koren (darm, a&apos; = 415)</source>
        <translation>Renaissance lute in G, six courses (gut, a&apos; = 415)</translation>
    </message>
    <message>
        <source>Ukelele, sopraan (nylon, GCEA)</source>
        <translation>Ukulele, soprano (nylon, GCEA)</translation>
    </message>
    <message>
        <source>Westerngitaar (light 11-52, fosforbrons op staal)</source>
        <translation>Steel-string acoustic guitar (light 11-52, phosphor bronze on steel)</translation>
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
    <message>
        <source>%1: waarde ontbreekt</source>
        <translation>%1: missing value</translation>
    </message>
    <message>
        <source>%1: neemt geen waarde</source>
        <translation>%1: takes no value</translation>
    </message>
    <message>
        <source>onbekende optie &apos;%1&apos;</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is geen getal</source>
        <translation>%1: &apos;%2&apos; is not a number</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is geen geheel getal</source>
        <translation>%1: &apos;%2&apos; is not a whole number</translation>
    </message>
    <message>
        <source>%1: %2 ligt niet tussen %3 en %4</source>
        <translation>%1: %2 is not between %3 and %4</translation>
    </message>
    <message>
        <source>schrijven naar de standaarduitvoer mislukt</source>
        <translation>writing to standard output failed</translation>
    </message>
    <message>
        <source>Gebruik: mensurio-cli frets --length GETAL [--unit mm|cm|inch]
                            [--temperament NAAM | --scl BESTAND] [--frets N]
                            [--diatonic [--add 1,3,...]] [--format text|csv|json]

Fretafstanden vanaf de topkam, per fret in gebruik: mm, inch, cent, en het
verschil met gelijkzwevend in cent en in mm.

  --length GETAL      mensuur (verplicht)
  --unit EENHEID      eenheid van --length: mm (standaard), cm of inch
  --temperament NAAM  stemming (standaard equal)
  --temperament edo-N het octaaf in N gelijke stappen, N van 5 tot 72
  --scl BESTAND       stemming uit een Scala-bestand, elk aantal tonen; de
                      stappen herhalen zich bij de laatste
  --frets N           aantal frets, 1 tot 24 (standaard 24); bij een andere
                      verdeling dan 12 tonen per octaaf 1 tot 144
  --diatonic          alleen de frets van de diatonische fretting (12 tonen)
  --add LIJST         fretnummers die bij de diatonische fretting komen
  --format VORM       text (standaard), csv of json

Snaren en waaierfrets (elk van deze opties zet snaren aan):
  --strings N         aantal snaren, 1 tot 18 (standaard 6)
  --nut-spacing MM    afstand van de buitenste snaren bij de topkam (standaard 43)
  --bridge-spacing MM dezelfde afstand bij de kam (standaard 58)
  --scale-treble GETAL  mensuur van de diskantsnaar, in plaats van --length
  --scale-bass GETAL  mensuur van de bassnaar (standaard die van de diskant)
  --perpendicular-fret K  de fret haaks op de middellijn, 0 = de topkam
  --slot-width MM     breedte van de zaagsnede (standaard 0.6; 0 = alleen lijnen)
  --overhang MM       rand naast de buitenste snaren (standaard 4.5)
Bij meer snaren staan ook de frets per snaar in de uitvoer, in mm vanaf het
topkampunt van die snaar: als tekst een tweede tabel met de mensuur van elke
snaar, in CSV de kolommen string_1_mm, string_2_mm, ..., in JSON &quot;strings&quot;.
</source>
        <translation>Usage: mensurio-cli frets --length NUMBER [--unit mm|cm|inch]
                           [--temperament NAME | --scl FILE] [--frets N]
                           [--diatonic [--add 1,3,...]] [--format text|csv|json]

Fret distances from the nut, for each fret in use: mm, inch, cents, and the
difference from equal temperament in cents and in mm.

  --length NUMBER     scale length (required)
  --unit UNIT         unit of --length: mm (default), cm or inch
  --temperament NAME  temperament (default equal)
  --temperament edo-N the octave in N equal steps, N from 5 to 72
  --scl FILE          temperament from a Scala file, any number of notes; the
                      steps repeat from the last one
  --frets N           number of frets, 1 to 24 (default 24); for a division
                      other than 12 notes per octave 1 to 144
  --diatonic          only the frets of the diatonic fretting (12 notes)
  --add LIST          fret numbers added to the diatonic fretting
  --format FORM       text (default), csv or json

Strings and fanned frets (any of these options turns strings on):
  --strings N         number of strings, 1 to 18 (default 6)
  --nut-spacing MM    distance between the outer strings at the nut (default 43)
  --bridge-spacing MM the same distance at the bridge (default 58)
  --scale-treble NUMBER  scale length of the treble string, instead of --length
  --scale-bass NUMBER scale length of the bass string (default that of the treble)
  --perpendicular-fret K  the fret square to the centre line, 0 = the nut
  --slot-width MM     width of the saw cut (default 0.6; 0 = lines only)
  --overhang MM       margin beside the outer strings (default 4.5)
With more strings the output also holds the frets per string, in mm from
that string&apos;s nut point: as text a second table with each string&apos;s scale
length, in CSV the columns string_1_mm, string_2_mm, ..., in JSON &quot;strings&quot;.
</translation>
    </message>
    <message>
        <source>Mensuur %1 mm, stemming %2, %3</source>
        <translation>Scale length %1 mm, temperament %2, %3</translation>
    </message>
    <message>
        <source>diatonisch</source>
        <translation>diatonic</translation>
    </message>
    <message>
        <source>chromatisch</source>
        <translation>chromatic</translation>
    </message>
    <message>
        <source>fret          mm      inch      cent   cent t.o.v. gelijk   mm t.o.v. gelijk</source>
        <translation>fret          mm      inch     cents      cents vs. equal       mm vs. equal</translation>
    </message>
    <message>
        <source>* toegevoegd aan de diatonische fretting</source>
        <translation>* added to the diatonic fretting</translation>
    </message>
    <message>
        <source>Per snaar, in mm vanaf het topkampunt van die snaar:</source>
        <translation>Per string, in mm from that string&apos;s nut point:</translation>
    </message>
    <message>
        <source>snaar</source>
        <translation>string</translation>
    </message>
    <message>
        <source>mensuur</source>
        <translation>scale</translation>
    </message>
    <message>
        <source>fret</source>
        <translation>fret</translation>
    </message>
    <message>
        <source>onverwacht argument &apos;%1&apos;</source>
        <translation>unexpected argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--format: &apos;%1&apos; is geen vorm (text, csv of json)</source>
        <translation>--format: &apos;%1&apos; is not a format (text, csv or json)</translation>
    </message>
    <message>
        <source>Gebruik: mensurio-cli identify [OPTIES] METING...

Zoekt de stemming en de mensuur die het best passen bij gemeten fretafstanden.
Een METING is N=AFSTAND (fret N, 1-24) of een losse AFSTAND (de frets zoals ze
zitten, op volgorde vanaf de topkam; de fretnummers worden gezocht). Meng die niet.

Opties:
  --unit mm|cm|inch     eenheid van de afstanden en de mensuur (standaard mm)
  --accuracy MM         meetnauwkeurigheid in mm, standaardafwijking (standaard 0.2)
  --scale-length L      gemeten mensuur, topkam tot brug (10 tot 2000 mm), doet mee
                        in de passing
  --scl BESTAND         een Scala-schaal (.scl) als extra stemming; herhaalbaar
  --format text|json    uitvoer (standaard text)

Een winnaar wordt alleen genoemd als hij de tweede met meer dan 4 verslaat in
(verschil van de kwadratensommen) / nauwkeurigheid^2; anders volgen de stemmingen
die niet te onderscheiden zijn.
</source>
        <translation>Usage: mensurio-cli identify [OPTIONS] MEASUREMENT...

Finds the temperament and scale length that best fit measured fret distances.
A MEASUREMENT is N=DISTANCE (fret N, 1-24) or a bare DISTANCE (the frets as they
are, in order from the nut; the fret numbers are searched for). Do not mix them.

Options:
  --unit mm|cm|inch     unit of the distances and the scale length (default mm)
  --accuracy MM         measuring accuracy in mm, standard deviation (default 0.2)
  --scale-length L      measured scale length, nut to bridge (10 to 2000 mm), takes
                        part in the fit
  --scl FILE            a Scala scale (.scl) as an extra temperament; repeatable
  --format text|json    output (default text)

A winner is named only if it beats the runner-up by more than 4 in
(difference of the sums of squares) / accuracy^2; otherwise the temperaments
that cannot be told apart follow.
</translation>
    </message>
    <message>
        <source>Stemming: %1 (%2)</source>
        <translation>Temperament: %1 (%2)</translation>
    </message>
    <message>
        <source>Voorsprong op de tweede: %1 (verschil van de kwadratensommen / nauwkeurigheid^2; nodig: meer dan 4)</source>
        <translation>Lead over the runner-up: %1 (difference of the sums of squares / accuracy^2; needed: more than 4)</translation>
    </message>
    <message>
        <source>Niet te onderscheiden met deze metingen:</source>
        <translation>Not distinguishable with these measurements:</translation>
    </message>
    <message>
        <source>Rang  Stemming          Mensuur mm  Topkam mm  RMS mm  RMS cent  Max cent</source>
        <translation>Rank  Temperament         Scale mm     Nut mm  RMS mm RMS cents Max cents</translation>
    </message>
    <message>
        <source>%1: mensuur %2 mm, topkam %3 mm</source>
        <translation>%1: scale length %2 mm, nut %3 mm</translation>
    </message>
    <message>
        <source>Fret  Gemeten mm  Afwijking mm  Afwijking cent</source>
        <translation>Fret Measured mm  Deviation mm Deviation cents</translation>
    </message>
    <message>
        <source>--format: &apos;%1&apos; is geen text of json</source>
        <translation>--format: &apos;%1&apos; is not text or json</translation>
    </message>
    <message>
        <source>--unit: &apos;%1&apos; is geen mm, cm of inch</source>
        <translation>--unit: &apos;%1&apos; is not mm, cm or inch</translation>
    </message>
    <message>
        <source>--scl %1: er is al een stemming met de naam &apos;%2&apos;</source>
        <translation>--scl %1: there is already a temperament named &apos;%2&apos;</translation>
    </message>
    <message>
        <source>geen metingen; zie mensurio-cli identify --help</source>
        <translation>no measurements; see mensurio-cli identify --help</translation>
    </message>
    <message>
        <source>meting &apos;%1&apos;: %2</source>
        <translation>measurement &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>meting &apos;%1&apos;: lege meting</source>
        <translation>measurement &apos;%1&apos;: empty measurement</translation>
    </message>
    <message>
        <source>Meting %1 (&apos;%2&apos;): %3</source>
        <translation>Measurement %1 (&apos;%2&apos;): %3</translation>
    </message>
    <message>
        <source>Gebruik: mensurio-cli set BESTAND [--format text|csv|json]

Berekent de spanning van elke snaar in een snarenset (JSON, &quot;format&quot;:
&quot;mensurio-set&quot;, versie 1 of 2), met het breekpunt, de belasting en de
totalen; omwonden snaren en snaren met een opgegeven gewicht ook.
  --format text  tabel, met het decimaalteken van de taalinstelling (standaard)
  --format csv   CSV met decimale punt
  --format json  JSON met decimale punt
</source>
        <translation>Usage: mensurio-cli set FILE [--format text|csv|json]

Calculates the tension of each string in a string set (JSON, &quot;format&quot;:
&quot;mensurio-set&quot;, version 1 or 2), with the breaking load, the load and the
totals; wound strings and strings with a given weight too.
  --format text  table, with the decimal separator of the locale (default)
  --format csv   CSV with a decimal point
  --format json  JSON with a decimal point
</translation>
    </message>
    <message>
        <source>--format: &apos;%1&apos; is geen text, csv of json</source>
        <translation>--format: &apos;%1&apos; is not text, csv or json</translation>
    </message>
    <message>
        <source>BESTAND ontbreekt (mensurio-cli set --help)</source>
        <translation>FILE is missing (mensurio-cli set --help)</translation>
    </message>
    <message>
        <source>meer dan één BESTAND: &apos;%1&apos;</source>
        <translation>more than one FILE: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Snaar %1: %2</source>
        <translation>String %1: %2</translation>
    </message>
    <message>
        <source>Gebruik: mensurio-cli template --length GETAL [--unit mm|cm|inch]
                               [--temperament NAAM | --scl BESTAND] [--frets N]
                               [--diatonic [--add 1,3,...]] [--nut-width MM] [--last-width MM]
                               [--paper a4|letter|a3] [--orientation portrait|landscape]
                               [--format pdf|svg|dxf] -o BESTAND

Fretmal op ware grootte. PDF: verdeeld over bladen met 10 mm overlap, met
paskruisen, titelblok en een meetlat van 100 mm. SVG: een blad op schaal 1:1.
DXF (R12, mm): lagen FRETS, OUTLINE en TEXT; met snaren ook SLOTS en STRINGS.

  --nut-width MM      breedte van de toets bij de topkam (standaard 52)
  --last-width MM     breedte bij de laatste fret (standaard 60)
                      (zonder snaren; met snaren volgt de toets uit de snaren)
  --paper PAPIER      a4 (standaard), letter of a3 (alleen PDF)
  --orientation RICHTING  landscape (standaard) of portrait (alleen PDF)
  --format VORM       pdf, svg of dxf; zonder --format volgt het de extensie van -o
  -o, --output BESTAND  het bestand; - schrijft naar de standaarduitvoer

De overige opties zijn die van mensurio-cli frets.
</source>
        <translation>Usage: mensurio-cli template --length NUMBER [--unit mm|cm|inch]
                              [--temperament NAME | --scl FILE] [--frets N]
                              [--diatonic [--add 1,3,...]] [--nut-width MM] [--last-width MM]
                              [--paper a4|letter|a3] [--orientation portrait|landscape]
                              [--format pdf|svg|dxf] -o FILE

Full-size fret template. PDF: tiled over sheets with 10 mm overlap, with
registration marks, a title block and a 100 mm ruler. SVG: one sheet at 1:1.
DXF (R12, mm): layers FRETS, OUTLINE and TEXT; with strings also SLOTS and STRINGS.

  --nut-width MM      width of the fingerboard at the nut (default 52)
  --last-width MM     width at the last fret (default 60)
                      (without strings; with strings the fingerboard follows them)
  --paper PAPER       a4 (default), letter or a3 (PDF only)
  --orientation SIDE  landscape (default) or portrait (PDF only)
  --format FORM       pdf, svg or dxf; without --format the extension of -o decides
  -o, --output FILE   the file; - writes to standard output

The other options are those of mensurio-cli frets.
</translation>
    </message>
    <message>
        <source>de PDF-module ontbreekt (gezocht: %1)</source>
        <translation>the PDF module is missing (looked for: %1)</translation>
    </message>
    <message>
        <source>de PDF-module is onvolledig</source>
        <translation>the PDF module is incomplete</translation>
    </message>
    <message>
        <source>-o ontbreekt (het bestand om te schrijven)</source>
        <translation>-o is missing (the file to write)</translation>
    </message>
    <message>
        <source>-o: lege bestandsnaam</source>
        <translation>-o: empty file name</translation>
    </message>
    <message>
        <source>--format ontbreekt en &apos;%1&apos; eindigt niet op .pdf, .svg of .dxf</source>
        <translation>--format is missing and &apos;%1&apos; does not end in .pdf, .svg or .dxf</translation>
    </message>
    <message>
        <source>--format: &apos;%1&apos; is geen vorm (pdf, svg of dxf)</source>
        <translation>--format: &apos;%1&apos; is not a format (pdf, svg or dxf)</translation>
    </message>
    <message>
        <source>--paper: &apos;%1&apos; is geen papier (a4, letter of a3)</source>
        <translation>--paper: &apos;%1&apos; is not a paper size (a4, letter or a3)</translation>
    </message>
    <message>
        <source>--orientation: &apos;%1&apos; is geen richting (portrait of landscape)</source>
        <translation>--orientation: &apos;%1&apos; is not an orientation (portrait or landscape)</translation>
    </message>
    <message>
        <source>%1: niet samen met snaren (de toets volgt dan uit --nut-spacing, --bridge-spacing en --overhang)</source>
        <translation>%1: not together with strings (the fingerboard then follows from --nut-spacing, --bridge-spacing and --overhang)</translation>
    </message>
    <message>
        <source>%1: de waarde moet tussen %2 en %3 mm liggen</source>
        <translation>%1: the value must be between %2 and %3 mm</translation>
    </message>
    <message>
        <source>%1: de breedte moet tussen %2 en %3 mm liggen</source>
        <translation>%1: the width must be between %2 and %3 mm</translation>
    </message>
    <message>
        <source>--add: fret %1 hoort al bij de diatonische fretting</source>
        <translation>--add: fret %1 is already part of the diatonic fretting</translation>
    </message>
    <message>
        <source>--add: fret %1 ligt voorbij --frets %2</source>
        <translation>--add: fret %1 lies beyond --frets %2</translation>
    </message>
    <message>
        <source>--add: geef fretnummers, bijvoorbeeld --add 1,3</source>
        <translation>--add: give fret numbers, for example --add 1,3</translation>
    </message>
    <message>
        <source>%1: de mensuur moet tussen %2 en %3 mm liggen</source>
        <translation>%1: the scale length must be between %2 and %3 mm</translation>
    </message>
    <message>
        <source>--temperament: &apos;%1&apos; is onbekend (kies uit %2 of edo-N)</source>
        <translation>--temperament: &apos;%1&apos; is unknown (choose from %2 or edo-N)</translation>
    </message>
    <message>
        <source>--temperament: %1: het octaaf moet in %2 tot %3 gelijke stappen verdeeld worden</source>
        <translation>--temperament: %1: the octave must be divided into %2 to %3 equal steps</translation>
    </message>
    <message>
        <source>--length ontbreekt (de mensuur, bijvoorbeeld --length 648)</source>
        <translation>--length is missing (the scale length, for example --length 648)</translation>
    </message>
    <message>
        <source>--scale-treble: niet samen met --length (beide geven de mensuur van de diskantsnaar)</source>
        <translation>--scale-treble: not together with --length (both give the scale length of the treble string)</translation>
    </message>
    <message>
        <source>--unit: &apos;%1&apos; is geen eenheid (mm, cm of inch)</source>
        <translation>--unit: &apos;%1&apos; is not a unit (mm, cm or inch)</translation>
    </message>
    <message>
        <source>--scl: niet samen met --temperament</source>
        <translation>--scl: not together with --temperament</translation>
    </message>
    <message>
        <source>--diatonic: diatonische fretting bestaat alleen bij twaalf tonen per octaaf, niet bij %1</source>
        <translation>--diatonic: diatonic fretting exists only with twelve notes per octave, not with %1</translation>
    </message>
    <message>
        <source>--add: alleen samen met --diatonic</source>
        <translation>--add: only together with --diatonic</translation>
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
    <name>mensurio::ConstructionDialog</name>
    <message>
        <source>(eigen dichtheid)</source>
        <translation>(own density)</translation>
    </message>
    <message>
        <source>Materiaal van de laag</source>
        <translation>Material of the layer</translation>
    </message>
    <message>
        <source>Constructie van snaar %1</source>
        <translation>Construction of string %1</translation>
    </message>
    <message>
        <source>&amp;Bouw:</source>
        <translation>&amp;Build:</translation>
    </message>
    <message>
        <source>Eenheid van de &amp;diameters:</source>
        <translation>Unit of the &amp;diameters:</translation>
    </message>
    <message>
        <source>&amp;Materiaal (kern):</source>
        <translation>&amp;Material (core):</translation>
    </message>
    <message>
        <source>die van het materiaal</source>
        <translation>that of the material</translation>
    </message>
    <message>
        <source>Eigen d&amp;ichtheid (kg/m³):</source>
        <translation>Own dens&amp;ity (kg/m³):</translation>
    </message>
    <message>
        <source>Dia&amp;meter (kern):</source>
        <translation>Diam&amp;eter (core):</translation>
    </message>
    <message>
        <source>&amp;Vulling (0 tot en met 1):</source>
        <translation>&amp;Fill factor (0 to 1):</translation>
    </message>
    <message>
        <source>Materiaal</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Eigen dichtheid kg/m³</source>
        <translation>Own density kg/m³</translation>
    </message>
    <message>
        <source>Draaddiameter</source>
        <translation>Wire diameter</translation>
    </message>
    <message>
        <source>&amp;Omwinding, van binnen naar buiten:</source>
        <translation>&amp;Wrap, from the inside out:</translation>
    </message>
    <message>
        <source>Omwinding</source>
        <translation>Wrap</translation>
    </message>
    <message>
        <source>Eén regel per laag: materiaal, eigen dichtheid, draaddiameter</source>
        <translation>One row per layer: material, own density, wire diameter</translation>
    </message>
    <message>
        <source>Laag &amp;toevoegen</source>
        <translation>Add &amp;layer</translation>
    </message>
    <message>
        <source>Laag ve&amp;rwijderen</source>
        <translation>&amp;Remove layer</translation>
    </message>
    <message>
        <source>&amp;Gewicht per lengte:</source>
        <translation>Wei&amp;ght per length:</translation>
    </message>
    <message>
        <source>Eenheid van het ge&amp;wicht:</source>
        <translation>Unit of the weigh&amp;t:</translation>
    </message>
    <message>
        <source>onbekend</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>B&amp;uitendiameter:</source>
        <translation>&amp;Outer diameter:</translation>
    </message>
    <message>
        <source>Breek&amp;punt (kg):</source>
        <translation>Breaking &amp;load (kg):</translation>
    </message>
    <message>
        <source>Melding</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>mensurio::DeviationPlot</name>
    <message>
        <source>Afwijking per fret in cent, beste drie stemmingen</source>
        <translation>Deviation per fret in cent, best three temperaments</translation>
    </message>
    <message>
        <source>fret</source>
        <translation>fret</translation>
    </message>
    <message>
        <source>%1: grootste afwijking %2 cent bij fret %3</source>
        <translation>%1: largest deviation %2 cent at fret %3</translation>
    </message>
    <message>
        <source>Geen uitslag</source>
        <translation>No result</translation>
    </message>
    <message>
        <source>cent</source>
        <translation>cent</translation>
    </message>
</context>
<context>
    <name>mensurio::FretMeasureWindow</name>
    <message>
        <source>Fretten meten</source>
        <translation>Measure frets</translation>
    </message>
    <message>
        <source>&amp;Metingen, één per regel:
&quot;3: 104,2&quot; (fret 3) of &quot;104,2&quot; (op volgorde)</source>
        <translation>&amp;Measurements, one per line:
&quot;3: 104,2&quot; (fret 3) or &quot;104,2&quot; (in order)</translation>
    </message>
    <message>
        <source>Metingen</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>Afstand van elke fret tot de topkam, één per regel, met of zonder fretnummer</source>
        <translation>Distance of each fret from the nut, one per line, with or without its fret number</translation>
    </message>
    <message>
        <source>Eenheid</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Nauwkeurigheid in millimeter</source>
        <translation>Accuracy in millimetres</translation>
    </message>
    <message>
        <source>Gemeten mensuur, leeg als onbekend</source>
        <translation>Measured scale length, empty if unknown</translation>
    </message>
    <message>
        <source>onbekend</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>&amp;Eenheid:</source>
        <translation>&amp;Unit:</translation>
    </message>
    <message>
        <source>&amp;Nauwkeurigheid (± mm):</source>
        <translation>&amp;Accuracy (± mm):</translation>
    </message>
    <message>
        <source>Gemeten mens&amp;uur:</source>
        <translation>Measured &amp;scale length:</translation>
    </message>
    <message>
        <source>&amp;Bepalen</source>
        <translation>&amp;Determine</translation>
    </message>
    <message>
        <source>Bepalen</source>
        <translation>Determine</translation>
    </message>
    <message>
        <source>&amp;Openen…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>Scala-schaal openen als extra stemming</source>
        <translation>Open a Scala scale as an extra temperament</translation>
    </message>
    <message>
        <source>Naar &amp;Fretmal</source>
        <translation>To fret &amp;template</translation>
    </message>
    <message>
        <source>Winnende stemming en mensuur naar de fretmal</source>
        <translation>Winning temperament and scale length to the fret template</translation>
    </message>
    <message>
        <source>Extra stemmingen</source>
        <translation>Extra temperaments</translation>
    </message>
    <message>
        <source>Uitslag</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Melding</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Rangorde van de stemmingen</source>
        <translation>Ranking of the temperaments</translation>
    </message>
    <message>
        <source>Stemming</source>
        <translation>Temperament</translation>
    </message>
    <message>
        <source>Afwijking
mm</source>
        <translation>Deviation
mm</translation>
    </message>
    <message>
        <source>Mensuur
mm</source>
        <translation>Scale length
mm</translation>
    </message>
    <message>
        <source>Topkam
mm</source>
        <translation>Nut
mm</translation>
    </message>
    <message>
        <source>RMS
cent</source>
        <translation>RMS
cent</translation>
    </message>
    <message>
        <source>Max
cent</source>
        <translation>Max
cent</translation>
    </message>
    <message>
        <source>Afwijking per fret (cent) van de beste drie; positief = te hoog</source>
        <translation>Deviation per fret (cent) of the best three; positive = too high</translation>
    </message>
    <message>
        <source>Regel %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>Typ of plak de afstanden van de frets tot de topkam.</source>
        <translation>Type or paste the distances of the frets from the nut.</translation>
    </message>
    <message>
        <source>Nauwkeurigheid: &apos;%1&apos; is geen getal.</source>
        <translation>Accuracy: &apos;%1&apos; is not a number.</translation>
    </message>
    <message>
        <source>Mensuur: &apos;%1&apos; is geen getal.</source>
        <translation>Scale length: &apos;%1&apos; is not a number.</translation>
    </message>
    <message>
        <source>%1, mensuur %2 mm, topkam %3 mm</source>
        <translation>%1, scale length %2 mm, nut %3 mm</translation>
    </message>
    <message>
        <source>Niet te onderscheiden: %1</source>
        <translation>Not distinguishable: %1</translation>
    </message>
    <message>
        <source>Voorsprong op de tweede: %1 (nodig: meer dan 4).</source>
        <translation>Lead over the second: %1 (needed: more than 4).</translation>
    </message>
    <message>
        <source>Deze metingen onderscheiden hen niet bij ± %1 mm.</source>
        <translation>These measurements do not tell them apart at ± %1 mm.</translation>
    </message>
    <message>
        <source>
Gevonden fretnummers: %1</source>
        <translation>
Fret numbers found: %1</translation>
    </message>
    <message>
        <source>Extra stemmingen: %1</source>
        <translation>Extra temperaments: %1</translation>
    </message>
    <message>
        <source>Scala-schaal openen</source>
        <translation>Open Scala scale</translation>
    </message>
    <message>
        <source>Scala-schalen (*.scl);;Alle bestanden (*)</source>
        <translation>Scala scales (*.scl);;All files (*)</translation>
    </message>
</context>
<context>
    <name>mensurio::FretTemplateWindow</name>
    <message>
        <source>Fretmal</source>
        <translation>Fret template</translation>
    </message>
    <message>
        <source>Mensuur</source>
        <translation>Scale length</translation>
    </message>
    <message>
        <source>Eenheid van de mensuur</source>
        <translation>Unit of the scale length</translation>
    </message>
    <message>
        <source>Een&amp;heid:</source>
        <translation>&amp;Unit:</translation>
    </message>
    <message>
        <source>Stemming</source>
        <translation>Temperament</translation>
    </message>
    <message>
        <source>Gelijke verdeling van het octaaf (edo)</source>
        <translation>Equal division of the octave (EDO)</translation>
    </message>
    <message>
        <source>Gelijke delen per octaaf</source>
        <translation>Equal divisions per octave</translation>
    </message>
    <message>
        <source>S&amp;cala-bestand…</source>
        <translation>S&amp;cala file…</translation>
    </message>
    <message>
        <source>Stemming uit een Scala-bestand openen</source>
        <translation>Open a temperament from a Scala file</translation>
    </message>
    <message>
        <source>Aantal frets</source>
        <translation>Number of frets</translation>
    </message>
    <message>
        <source>Fretting</source>
        <translation>Fretting</translation>
    </message>
    <message>
        <source>&amp;Chromatisch</source>
        <translation>C&amp;hromatic</translation>
    </message>
    <message>
        <source>Chromatisch</source>
        <translation>Chromatic</translation>
    </message>
    <message>
        <source>&amp;Diatonisch</source>
        <translation>&amp;Diatonic</translation>
    </message>
    <message>
        <source>Diatonisch</source>
        <translation>Diatonic</translation>
    </message>
    <message>
        <source>Toegevoegde frets:</source>
        <translation>Added frets:</translation>
    </message>
    <message>
        <source>Fret %1 toevoegen</source>
        <translation>Add fret %1</translation>
    </message>
    <message>
        <source>Breedte bij de topkam in mm</source>
        <translation>Width at the nut in mm</translation>
    </message>
    <message>
        <source>Breedte bij de laatste fret in mm</source>
        <translation>Width at the last fret in mm</translation>
    </message>
    <message>
        <source>Aantal snaren</source>
        <translation>Number of strings</translation>
    </message>
    <message>
        <source>Snaarafstand bij de topkam in mm</source>
        <translation>String spacing at the nut in mm</translation>
    </message>
    <message>
        <source>Snaarafstand bij de kam in mm</source>
        <translation>String spacing at the bridge in mm</translation>
    </message>
    <message>
        <source>Rand buiten de snaren in mm</source>
        <translation>Overhang beyond the strings in mm</translation>
    </message>
    <message>
        <source>Mensuur van de bassnaar</source>
        <translation>Scale length of the bass string</translation>
    </message>
    <message>
        <source>gelijk</source>
        <translation>same</translation>
    </message>
    <message>
        <source>Loodrechte fret, 0 is de topkam</source>
        <translation>Perpendicular fret, 0 is the nut</translation>
    </message>
    <message>
        <source>Breedte van de zaagsnede in mm</source>
        <translation>Slot width in mm</translation>
    </message>
    <message>
        <source>Aa&amp;ntal snaren (0 = geen):</source>
        <translation>Number of st&amp;rings (0 = none):</translation>
    </message>
    <message>
        <source>Snaarafstand t&amp;opkam (mm):</source>
        <translation>String spacin&amp;g at the nut (mm):</translation>
    </message>
    <message>
        <source>Snaarafstand &amp;kam (mm):</source>
        <translation>String spacing at the &amp;bridge (mm):</translation>
    </message>
    <message>
        <source>Rand &amp;buiten de snaren (mm):</source>
        <translation>O&amp;verhang beyond the strings (mm):</translation>
    </message>
    <message>
        <source>Mens&amp;uur bassnaar:</source>
        <translation>Bass scale &amp;length:</translation>
    </message>
    <message>
        <source>Loodrechte &amp;fret (0 = topkam):</source>
        <translation>Perpen&amp;dicular fret (0 = nut):</translation>
    </message>
    <message>
        <source>&amp;Zaagsnede (mm):</source>
        <translation>Slot &amp;width (mm):</translation>
    </message>
    <message>
        <source>Papier</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>Richting van het papier</source>
        <translation>Orientation of the paper</translation>
    </message>
    <message>
        <source>Liggend</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Staand</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Aantal bladen</source>
        <translation>Number of sheets</translation>
    </message>
    <message>
        <source>&amp;Mensuur:</source>
        <translation>&amp;Scale length:</translation>
    </message>
    <message>
        <source>&amp;Stemming:</source>
        <translation>&amp;Temperament:</translation>
    </message>
    <message>
        <source>&amp;Gelijke delen per octaaf:</source>
        <translation>&amp;Equal divisions per octave:</translation>
    </message>
    <message>
        <source>&amp;Aantal frets:</source>
        <translation>Number of &amp;frets:</translation>
    </message>
    <message>
        <source>Breedte bij de &amp;topkam (mm):</source>
        <translation>&amp;Width at the nut (mm):</translation>
    </message>
    <message>
        <source>Breedte bij de &amp;laatste fret (mm):</source>
        <translation>Width at the &amp;last fret (mm):</translation>
    </message>
    <message>
        <source>Invoer</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Frett&amp;ing en toets</source>
        <translation>Frett&amp;ing and fingerboard</translation>
    </message>
    <message>
        <source>Snaren en &amp;waaier</source>
        <translation>Strings and f&amp;an</translation>
    </message>
    <message>
        <source>&amp;Papier:</source>
        <translation>&amp;Paper:</translation>
    </message>
    <message>
        <source>&amp;Richting:</source>
        <translation>&amp;Orientation:</translation>
    </message>
    <message>
        <source>Melding</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Af&amp;drukken…</source>
        <translation>Pri&amp;nt…</translation>
    </message>
    <message>
        <source>Afdrukken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>&amp;Exporteren…</source>
        <translation>E&amp;xport…</translation>
    </message>
    <message>
        <source>Exporteren</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Frets van de mal</source>
        <translation>Frets of the template</translation>
    </message>
    <message>
        <source>Fret</source>
        <translation>Fret</translation>
    </message>
    <message>
        <source>mm vanaf
topkam</source>
        <translation>mm from
nut</translation>
    </message>
    <message>
        <source>mm vanaf
vorige</source>
        <translation>mm from
previous</translation>
    </message>
    <message>
        <source>cent t.o.v.
gelijk</source>
        <translation>cent vs.
equal</translation>
    </message>
    <message>
        <source>mm t.o.v.
gelijk</source>
        <translation>mm vs.
equal</translation>
    </message>
    <message>
        <source>Frets per snaar</source>
        <translation>Frets per string</translation>
    </message>
    <message>
        <source>Tabellen</source>
        <translation>Tables</translation>
    </message>
    <message>
        <source>Per fret</source>
        <translation>Per fret</translation>
    </message>
    <message>
        <source>Per snaar</source>
        <translation>Per string</translation>
    </message>
    <message>
        <source>Stemming uit een Scala-bestand</source>
        <translation>Temperament from a Scala file</translation>
    </message>
    <message>
        <source>Scala-schaal (*.scl)</source>
        <translation>Scala scale (*.scl)</translation>
    </message>
    <message>
        <source>Geen bladen</source>
        <translation>No sheets</translation>
    </message>
    <message>
        <source>1 blad</source>
        <translation>1 sheet</translation>
    </message>
    <message>
        <source>%1 bladen</source>
        <translation>%1 sheets</translation>
    </message>
    <message>
        <source>Snaar %1
%2 mm</source>
        <translation>String %1
%2 mm</translation>
    </message>
    <message>
        <source>De printer kon niet worden gestart.</source>
        <translation>The printer could not be started.</translation>
    </message>
    <message>
        <source>Fretmal exporteren</source>
        <translation>Export fret template</translation>
    </message>
    <message>
        <source>Kies een bestand dat eindigt op .pdf, .svg of .dxf.</source>
        <translation>Choose a file name that ends in .pdf, .svg or .dxf.</translation>
    </message>
    <message>
        <source>Fretten meten</source>
        <translation>Measure frets</translation>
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
<context>
    <name>mensurio::StringSetModel</name>
    <message>
        <source>staal</source>
        <translation>steel</translation>
    </message>
    <message>
        <source>nylon</source>
        <translation>nylon</translation>
    </message>
    <message>
        <source>darm</source>
        <translation>gut</translation>
    </message>
    <message>
        <source>messing</source>
        <translation>brass</translation>
    </message>
    <message>
        <source>carbon</source>
        <translation>carbon</translation>
    </message>
    <message>
        <source>koper</source>
        <translation>copper</translation>
    </message>
    <message>
        <source>zilver</source>
        <translation>silver</translation>
    </message>
    <message>
        <source>brons8020</source>
        <translation>80/20 bronze</translation>
    </message>
    <message>
        <source>fosforbrons</source>
        <translation>phosphor bronze</translation>
    </message>
    <message>
        <source>nikkel</source>
        <translation>pure nickel</translation>
    </message>
    <message>
        <source>fluorocarbon</source>
        <translation>fluorocarbon</translation>
    </message>
    <message>
        <source>zijdekern</source>
        <translation>silk</translation>
    </message>
    <message>
        <source>nylonrect</source>
        <translation>rectified nylon</translation>
    </message>
    <message>
        <source>massief</source>
        <translation>plain</translation>
    </message>
    <message>
        <source>omwonden</source>
        <translation>wound</translation>
    </message>
    <message>
        <source>gewicht</source>
        <translation>given weight</translation>
    </message>
    <message>
        <source>Toon of Hz</source>
        <translation>Note or Hz</translation>
    </message>
    <message>
        <source>Bouw</source>
        <translation>Build</translation>
    </message>
    <message>
        <source>Materiaal</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Dichtheid
kg/m³</source>
        <translation>Density
kg/m³</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diameter</translation>
    </message>
    <message>
        <source>Eenheid</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Eigen mensuur
cm</source>
        <translation>Own scale
length cm</translation>
    </message>
    <message>
        <source>Aantal</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Frequentie
Hz</source>
        <translation>Frequency
Hz</translation>
    </message>
    <message>
        <source>Spanning
kg</source>
        <translation>Tension
kg</translation>
    </message>
    <message>
        <source>Spanning
N</source>
        <translation>Tension
N</translation>
    </message>
    <message>
        <source>Spanning
lb</source>
        <translation>Tension
lb</translation>
    </message>
    <message>
        <source>Breekpunt
kg</source>
        <translation>Breaking
load kg</translation>
    </message>
    <message>
        <source>Belasting
%</source>
        <translation>Load
%</translation>
    </message>
    <message>
        <source>Gewicht
g/m</source>
        <translation>Weight
g/m</translation>
    </message>
    <message>
        <source>Buiten-
diameter mm</source>
        <translation>Outer
diameter mm</translation>
    </message>
    <message>
        <source>Darm-
equivalent mm</source>
        <translation>Gut
equivalent mm</translation>
    </message>
    <message>
        <source>Kern %1, %2%3</source>
        <translation>Core %1, %2%3</translation>
    </message>
    <message>
        <source>, vulling %1</source>
        <translation>, fill factor %1</translation>
    </message>
    <message>
        <source>; laag %1: %2, %3%4</source>
        <translation>; layer %1: %2, %3%4</translation>
    </message>
    <message>
        <source>Gegeven gewicht %1 %2</source>
        <translation>Given weight %1 %2</translation>
    </message>
    <message>
        <source>; buitendiameter %1%2</source>
        <translation>; outer diameter %1%2</translation>
    </message>
    <message>
        <source>; buitendiameter onbekend</source>
        <translation>; outer diameter unknown</translation>
    </message>
    <message>
        <source>; breekpunt %1 kg</source>
        <translation>; breaking load %1 kg</translation>
    </message>
    <message>
        <source>; breekpunt onbekend</source>
        <translation>; breaking load unknown</translation>
    </message>
    <message>
        <source>eigen</source>
        <translation>own</translation>
    </message>
</context>
<context>
    <name>mensurio::StringSetWindow</name>
    <message>
        <source>Snarenset (*.json);;Alle bestanden (*)</source>
        <translation>String set (*.json);;All files (*)</translation>
    </message>
    <message>
        <source>Bouw van de snaar</source>
        <translation>Build of the string</translation>
    </message>
    <message>
        <source>Snarenset</source>
        <translation>String set</translation>
    </message>
    <message>
        <source>&amp;Naam:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Stemtoon a&apos; (Hz):</source>
        <translation>&amp;Reference pitch a&apos; (Hz):</translation>
    </message>
    <message>
        <source>Stemtoon a&apos; in Hz</source>
        <translation>Reference pitch a&apos; in Hz</translation>
    </message>
    <message>
        <source>&amp;Mensuur (cm):</source>
        <translation>Scale &amp;length (cm):</translation>
    </message>
    <message>
        <source>&amp;Voorbeeldset:</source>
        <translation>E&amp;xample set:</translation>
    </message>
    <message>
        <source>Nie&amp;uw</source>
        <translation>Ne&amp;w</translation>
    </message>
    <message>
        <source>&amp;Openen…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>O&amp;pslaan</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Opslaan a&amp;ls…</source>
        <translation>Save &amp;as…</translation>
    </message>
    <message>
        <source>Af&amp;drukken…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>&amp;Exporteren als CSV…</source>
        <translation>&amp;Export as CSV…</translation>
    </message>
    <message>
        <source>Doelspann&amp;ing (kg):</source>
        <translation>&amp;Target tension (kg):</translation>
    </message>
    <message>
        <source>Doelspanning in kg</source>
        <translation>Target tension in kg</translation>
    </message>
    <message>
        <source>Di&amp;kten kiezen</source>
        <translation>Choose &amp;gauges</translation>
    </message>
    <message>
        <source>Snaar &amp;toevoegen</source>
        <translation>A&amp;dd string</translation>
    </message>
    <message>
        <source>Snaar ve&amp;rwijderen</source>
        <translation>Re&amp;move string</translation>
    </message>
    <message>
        <source>&amp;Constructie…</source>
        <translation>&amp;Construction…</translation>
    </message>
    <message>
        <source>Snaren</source>
        <translation>Strings</translation>
    </message>
    <message>
        <source>Eén regel per snaar: toon of frequentie, bouw, materiaal, dichtheid, diameter, eenheid, eigen mensuur, aantal; daarna de uitkomsten, met gewicht per meter, buitendiameter en darmequivalent. Enter op de bouw opent de constructie</source>
        <translation>One row per string: note or frequency, build, material, density, diameter, unit, own scale length, count; then the results, with weight per metre, outer diameter and gut equivalent. Enter on the build opens the construction</translation>
    </message>
    <message>
        <source>Totale spanning</source>
        <translation>Total tension</translation>
    </message>
    <message>
        <source>Gemiddelde spanning</source>
        <translation>Average tension</translation>
    </message>
    <message>
        <source>Spreiding</source>
        <translation>Spread</translation>
    </message>
    <message>
        <source>Dichtst bij breken</source>
        <translation>Closest to breaking</translation>
    </message>
    <message>
        <source>Melding</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Totaal: </source>
        <translation>Total: </translation>
    </message>
    <message>
        <source>Totaal: %1 kg (%2 N), %3</source>
        <translation>Total: %1 kg (%2 N), %3</translation>
    </message>
    <message>
        <source>Gemiddeld: %1 kg per snaar</source>
        <translation>Average: %1 kg per string</translation>
    </message>
    <message>
        <source>Gemiddeld: —</source>
        <translation>Average: —</translation>
    </message>
    <message>
        <source>Spreiding: %1 (grootste / kleinste spanning)</source>
        <translation>Spread: %1 (highest / lowest tension)</translation>
    </message>
    <message>
        <source>Spreiding: —</source>
        <translation>Spread: —</translation>
    </message>
    <message>
        <source>Dichtst bij breken: snaar %1, %2 %</source>
        <translation>Closest to breaking: string %1, %2 %</translation>
    </message>
    <message>
        <source>naamloos</source>
        <translation>untitled</translation>
    </message>
    <message>
        <source>Snarenset - %1%2</source>
        <translation>String set - %1%2</translation>
    </message>
    <message>
        <source>Stemtoon</source>
        <translation>Reference pitch</translation>
    </message>
    <message>
        <source>geen frequentie</source>
        <translation>not a frequency</translation>
    </message>
    <message>
        <source>a&apos; blijft</source>
        <translation>a&apos; stays</translation>
    </message>
    <message>
        <source>Mensuur</source>
        <translation>Scale length</translation>
    </message>
    <message>
        <source>geen getal</source>
        <translation>not a number</translation>
    </message>
    <message>
        <source>de mensuur blijft</source>
        <translation>the scale length stays</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is %3; %4</source>
        <translation>%1: &apos;%2&apos; is %3; %4</translation>
    </message>
    <message>
        <source>Een set heeft hoogstens %1 snaren.</source>
        <translation>A set has at most %1 strings.</translation>
    </message>
    <message>
        <source>Geen dikten gekozen: de doelspanning &apos;%1&apos; is niet groter dan 0 kg.</source>
        <translation>No gauges chosen: the target tension &apos;%1&apos; is not greater than 0 kg.</translation>
    </message>
    <message>
        <source>Geen dikten gekozen. Snaar %1: %2</source>
        <translation>No gauges chosen. String %1: %2</translation>
    </message>
    <message>
        <source>Snaar %1: buitenste omwinding %2 mm (nodig %3 mm), %4 kg.</source>
        <translation>String %1: outer wrap %2 mm (needed %3 mm), %4 kg.</translation>
    </message>
    <message>
        <source>Snaar %1: gegeven gewicht, niet aangepast (geen dikte te kiezen).</source>
        <translation>String %1: given weight, not changed (no gauge to choose).</translation>
    </message>
    <message>
        <source>Kies eerst een snaar in de tabel; de constructie geldt voor die snaar.</source>
        <translation>First choose a string in the table; the construction is that string&apos;s.</translation>
    </message>
    <message>
        <source>Nieuwe set</source>
        <translation>New set</translation>
    </message>
    <message>
        <source>De snarenset &apos;%1&apos; is gewijzigd. Wilt u de wijzigingen opslaan?</source>
        <translation>The string set &apos;%1&apos; has been changed. Do you want to save the changes?</translation>
    </message>
    <message>
        <source>Snarenset openen</source>
        <translation>Open string set</translation>
    </message>
    <message>
        <source>Snarenset opslaan als</source>
        <translation>Save string set as</translation>
    </message>
    <message>
        <source>Snaar %1: %2</source>
        <translation>String %1: %2</translation>
    </message>
    <message>
        <source>De snarenset is niet opgeslagen. %1</source>
        <translation>The string set has not been saved. %1</translation>
    </message>
    <message>
        <source>Exporteren als CSV</source>
        <translation>Export as CSV</translation>
    </message>
    <message>
        <source>CSV (*.csv);;Alle bestanden (*)</source>
        <translation>CSV (*.csv);;All files (*)</translation>
    </message>
    <message>
        <source>Mensurio – snarenset</source>
        <translation>Mensurio – string set</translation>
    </message>
    <message>
        <source>(kies een instrument)</source>
        <translation>(choose an instrument)</translation>
    </message>
</context>
<context>
    <name>mensurio::TemplatePreview</name>
    <message>
        <source>Voorbeeld van de fretmal en de bladen</source>
        <translation>Preview of the fret template and its sheets</translation>
    </message>
    <message>
        <source>Geen fretmal: controleer de invoer.</source>
        <translation>No fret template: check the input.</translation>
    </message>
    <message>
        <source>blad %1</source>
        <translation>sheet %1</translation>
    </message>
</context>
<context>
    <name>mensurio::TensionBars</name>
    <message>
        <source>Spanning per snaar</source>
        <translation>Tension per string</translation>
    </message>
    <message>
        <source>snaar %1: %2 kg, %3 g/m%4</source>
        <translation>string %1: %2 kg, %3 g/m%4</translation>
    </message>
    <message>
        <source>, omwonden</source>
        <translation>, wound</translation>
    </message>
    <message>
        <source>hoogste: %1 kg</source>
        <translation>highest: %1 kg</translation>
    </message>
</context>
</TS>
