<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nl">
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
</TS>
