<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nl">
<context>
    <name>AtomicFile</name>
    <message>
        <source>de schijf is vol</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>geen toestemming om in deze map te schrijven</source>
        <translation>no permission to write in this folder</translation>
    </message>
    <message>
        <source>het bestandssysteem is alleen-lezen</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>de map bestaat niet</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>dit is een map, geen bestand</source>
        <translation>this is a folder, not a file</translation>
    </message>
    <message>
        <source>een deel van het pad is geen map</source>
        <translation>part of the path is not a folder</translation>
    </message>
    <message>
        <source>de bestandsnaam is te lang</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>Kan &apos;%1&apos; niet opslaan: %2.</source>
        <translation>Cannot save &apos;%1&apos;: %2.</translation>
    </message>
    <message>
        <source>geen bestandsnaam</source>
        <translation>no file name</translation>
    </message>
    <message>
        <source>het PDF-bestand is onvolledig (is de schijf vol?)</source>
        <translation>the PDF file is incomplete (is the disk full?)</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>Gitaar</source>
        <translation>Guitar</translation>
    </message>
    <message>
        <source>Luit</source>
        <translation>Lute</translation>
    </message>
    <message>
        <source>Mandoline</source>
        <translation>Mandolin</translation>
    </message>
    <message>
        <source>Viool</source>
        <translation>Violin</translation>
    </message>
    <message>
        <source>Mandola</source>
        <translation>Mandola</translation>
    </message>
    <message>
        <source>Banjo</source>
        <translation>Banjo</translation>
    </message>
    <message>
        <source>Dulcimer</source>
        <translation>Dulcimer</translation>
    </message>
    <message>
        <source>Nylon</source>
        <translation>Nylon</translation>
    </message>
    <message>
        <source>Staal</source>
        <translation>Steel</translation>
    </message>
</context>
<context>
    <name>FretFit</name>
    <message>
        <source>Geen metingen: geef de afstanden van de frets tot de topkam.</source>
        <translation>No measurements: give the distances from the frets to the nut.</translation>
    </message>
    <message>
        <source>Te weinig metingen: geef minstens twee fretafstanden, of één en de mensuur.</source>
        <translation>Too few measurements: give at least two fret distances, or one and the scale length.</translation>
    </message>
    <message>
        <source>De nauwkeurigheid moet groter dan 0 en hoogstens 1000 mm zijn.</source>
        <translation>The accuracy must be greater than 0 and at most 1000 mm.</translation>
    </message>
    <message>
        <source>Meer dan 24 ongenummerde frets: een toets heeft er hoogstens 24.</source>
        <translation>More than 24 unnumbered frets: a fingerboard has at most 24.</translation>
    </message>
    <message>
        <source>meng geen genummerde en ongenummerde metingen.</source>
        <translation>do not mix numbered and unnumbered measurements.</translation>
    </message>
    <message>
        <source>fret %1 bestaat niet (1 tot en met 24).</source>
        <translation>fret %1 does not exist (1 to 24).</translation>
    </message>
    <message>
        <source>de afstand moet groter dan 0 en kleiner dan 100 m zijn.</source>
        <translation>the distance must be greater than 0 and less than 100 m.</translation>
    </message>
    <message>
        <source>fret %1 is al gemeten (meting %2).</source>
        <translation>fret %1 has already been measured (line %2).</translation>
    </message>
    <message>
        <source>ongenummerde frets staan op volgorde vanaf de topkam; deze ligt niet verder dan de vorige.</source>
        <translation>unnumbered frets are in order from the nut; this one is no further than the one before.</translation>
    </message>
    <message>
        <source>fret %1 ligt niet verder van de topkam dan fret %2.</source>
        <translation>fret %1 is no further from the nut than fret %2.</translation>
    </message>
    <message>
        <source>De mensuur moet tussen 10 en 2000 mm liggen.</source>
        <translation>The scale length must be between 10 and 2000 mm.</translation>
    </message>
    <message>
        <source>De mensuur moet langer zijn dan de afstand van elke fret tot de topkam.</source>
        <translation>The scale length must be longer than the distance from every fret to the nut.</translation>
    </message>
    <message>
        <source>Geen fretnummers gevonden voor deze metingen.</source>
        <translation>No fret numbers found for these measurements.</translation>
    </message>
    <message>
        <source>Geen stemmingen om mee te vergelijken.</source>
        <translation>No temperaments to compare with.</translation>
    </message>
    <message>
        <source>De stemming &apos;%1&apos; heeft geen oplopende frets tussen 0 en 1200 cent.</source>
        <translation>The temperament &apos;%1&apos; has no rising frets between 0 and 1200 cents.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is geen fretnummer (1 tot en met 24).</source>
        <translation>&apos;%1&apos; is not a fret number (1 to 24).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is geen afstand (een getal, zoals 104,2).</source>
        <translation>&apos;%1&apos; is not a distance (a number, such as 104.2).</translation>
    </message>
    <message>
        <source>de afstand moet groter dan 0 zijn.</source>
        <translation>the distance must be greater than 0.</translation>
    </message>
    <message>
        <source>Meting %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
</context>
<context>
    <name>FretReport</name>
    <message>
        <source>

             Fretafstanden in cm en inch

</source>
        <translation>

             Fret distances in cm and inch

</translation>
    </message>
    <message>
        <source>          Mensuurlengte: %1 cm</source>
        <translation>          Scale length: %1 cm</translation>
    </message>
    <message>
        <source>          Diatonisch</source>
        <translation>          Diatonic</translation>
    </message>
    <message>
        <source>          Chromatisch</source>
        <translation>          Chromatic</translation>
    </message>
    <message>
        <source>                    CENTIMETER                         INCH</source>
        <translation>                    CENTIMETRE                         INCH</translation>
    </message>
</context>
<context>
    <name>FretTemplate</name>
    <message>
        <source>Meet deze lijn: 100 mm. Is hij korter of langer, druk dan af op werkelijke grootte (100 %).</source>
        <translation>Measure this line: 100 mm. If it is shorter or longer, print at actual size (100 %).</translation>
    </message>
    <message>
        <source>De snaarafstanden bij topkam en kam verschillen te veel voor de mensuur.</source>
        <translation>The string spacings at the nut and the bridge differ too much for the scale length.</translation>
    </message>
    <message>
        <source>De rand van de toets loopt niet van de topkam naar de kam.</source>
        <translation>The edge of the fingerboard does not run from the nut to the bridge.</translation>
    </message>
    <message>
        <source>Fret %1 loopt evenwijdig aan de rand van de toets.</source>
        <translation>Fret %1 runs parallel to the edge of the fingerboard.</translation>
    </message>
    <message>
        <source>De kam kruist de fret ervoor op de toets; kies mensuren die minder verschillen.</source>
        <translation>The bridge crosses the fret before it on the fingerboard; choose scale lengths that differ less.</translation>
    </message>
    <message>
        <source>Fret %1 kruist de fret ervoor op de toets; kies mensuren die minder verschillen.</source>
        <translation>Fret %1 crosses the fret before it on the fingerboard; choose scale lengths that differ less.</translation>
    </message>
    <message>
        <source>De kam staat meer dan 60 graden scheef op de middenlijn.</source>
        <translation>The bridge is more than 60 degrees off square to the centre line.</translation>
    </message>
    <message>
        <source>De topkam staat meer dan 60 graden scheef op de middenlijn.</source>
        <translation>The nut is more than 60 degrees off square to the centre line.</translation>
    </message>
    <message>
        <source>Fret %1 staat meer dan 60 graden scheef op de middenlijn.</source>
        <translation>Fret %1 is more than 60 degrees off square to the centre line.</translation>
    </message>
    <message>
        <source>De toets wordt bij de kam breder dan 600 mm; kies een rand die bij topkam en laatste fret minder verschilt, of meer frets.</source>
        <translation>The fingerboard becomes wider than 600 mm at the bridge; choose an overhang that differs less between the nut and the last fret, or more frets.</translation>
    </message>
    <message>
        <source>de topkam</source>
        <translation>the nut</translation>
    </message>
    <message>
        <source>fret %1</source>
        <translation>fret %1</translation>
    </message>
    <message>
        <source>de kam</source>
        <translation>the bridge</translation>
    </message>
    <message>
        <source>De zaagsnede raakt tussen %1 en %2 een buurlijn; kies een smallere zaagsnede of minder frets.</source>
        <translation>Between %1 and %2 the slot touches a neighbouring line; choose a narrower slot width or fewer frets.</translation>
    </message>
    <message>
        <source>De mensuur moet tussen 10 en 2000 mm liggen.</source>
        <translation>The scale length must be between 10 and 2000 mm.</translation>
    </message>
    <message>
        <source>Het aantal frets moet tussen 1 en 24 liggen.</source>
        <translation>The number of frets must be between 1 and 24.</translation>
    </message>
    <message>
        <source>Het aantal frets moet tussen 1 en 144 liggen.</source>
        <translation>The number of frets must be between 1 and 144.</translation>
    </message>
    <message>
        <source>De breedte van de toets moet tussen 5 en 300 mm liggen.</source>
        <translation>The width of the fingerboard must be between 5 and 300 mm.</translation>
    </message>
    <message>
        <source>Diatonische fretting bestaat alleen bij twaalf tonen per octaaf, niet bij %1.</source>
        <translation>Diatonic fretting exists only with twelve notes per octave, not with %1.</translation>
    </message>
    <message>
        <source>Toegevoegde fret %1 ligt buiten 1..%2.</source>
        <translation>Added fret %1 is outside 1..%2.</translation>
    </message>
    <message>
        <source>De stemming heeft een interval buiten 0..1200 cent.</source>
        <translation>The temperament has an interval outside 0..1200 cents.</translation>
    </message>
    <message>
        <source>De stemming heeft een stap van 0 cent of minder.</source>
        <translation>The temperament has a step of 0 cents or less.</translation>
    </message>
    <message>
        <source>De stemming moet van fret tot fret stijgen; fret %1 ligt niet voorbij fret %2.</source>
        <translation>The temperament must rise from fret to fret; fret %1 does not lie beyond fret %2.</translation>
    </message>
    <message>
        <source>De mensuur van de bassnaar moet tussen 10 en 2000 mm liggen.</source>
        <translation>The scale length of the bass string must be between 10 and 2000 mm.</translation>
    </message>
    <message>
        <source>De loodrechte fret moet tussen 0 (de topkam) en de laatste fret (%1) liggen.</source>
        <translation>The perpendicular fret must be between 0 (the nut) and the last fret (%1).</translation>
    </message>
    <message>
        <source>Een tweede mensuur vraagt om snaren op de mal.</source>
        <translation>A second scale length needs strings on the template.</translation>
    </message>
    <message>
        <source>Een loodrechte fret vraagt om snaren op de mal.</source>
        <translation>A perpendicular fret needs strings on the template.</translation>
    </message>
    <message>
        <source>Het aantal snaren moet tussen 1 en 18 liggen.</source>
        <translation>The number of strings must be between 1 and 18.</translation>
    </message>
    <message>
        <source>Eén snaar heeft één mensuur.</source>
        <translation>One string has one scale length.</translation>
    </message>
    <message>
        <source>De snaarafstand bij de topkam moet groter dan 0 en hoogstens 300 mm zijn.</source>
        <translation>The string spacing at the nut must be greater than 0 and at most 300 mm.</translation>
    </message>
    <message>
        <source>De snaarafstand bij de kam moet groter dan 0 en hoogstens 300 mm zijn.</source>
        <translation>The string spacing at the bridge must be greater than 0 and at most 300 mm.</translation>
    </message>
    <message>
        <source>De rand naast de buitenste snaren moet tussen 0 en 50 mm liggen.</source>
        <translation>The overhang beyond the strings must be between 0 and 50 mm.</translation>
    </message>
    <message>
        <source>De breedte van de zaagsnede moet tussen 0 en 5 mm liggen.</source>
        <translation>The slot width must be between 0 and 5 mm.</translation>
    </message>
    <message>
        <source>topkam</source>
        <translation>nut</translation>
    </message>
    <message>
        <source>kam %1</source>
        <translation>bridge %1</translation>
    </message>
    <message>
        <source>kam %1 / %2</source>
        <translation>bridge %1 / %2</translation>
    </message>
    <message>
        <source>Diatonisch</source>
        <translation>Diatonic</translation>
    </message>
    <message>
        <source>Chromatisch</source>
        <translation>Chromatic</translation>
    </message>
    <message>
        <source>%1, %2 frets</source>
        <translation>%1, %2 frets</translation>
    </message>
    <message>
        <source>%1, %2 snaar</source>
        <translation>%1, %2 string</translation>
    </message>
    <message>
        <source>%1, %2 snaren</source>
        <translation>%1, %2 strings</translation>
    </message>
    <message>
        <source>%1, toegevoegd: %2</source>
        <translation>%1, added: %2</translation>
    </message>
    <message>
        <source>Fretmal, mensuur %1 mm</source>
        <translation>Fret template, scale length %1 mm</translation>
    </message>
    <message>
        <source>Fretmal, mensuur %1 mm (diskant) tot %2 mm (bas), loodrecht bij fret %3</source>
        <translation>Fret template, scale length %1 mm (treble) to %2 mm (bass), perpendicular at fret %3</translation>
    </message>
    <message>
        <source>Stemming: %1</source>
        <translation>Temperament: %1</translation>
    </message>
    <message>
        <source>Datum: %1</source>
        <translation>Date: %1</translation>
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
    <name>Material</name>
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
</context>
<context>
    <name>MathGuard</name>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Invalid floating point operation</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Floating point division by zero</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Floating point overflow</translation>
    </message>
</context>
<context>
    <name>NumericField</name>
    <message>
        <source>&apos;%1&apos; is geen geldige floating point waarde</source>
        <translation>&apos;%1&apos; is not a valid floating point value</translation>
    </message>
</context>
<context>
    <name>ReadFile</name>
    <message>
        <source>het bestand bestaat niet</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>dit is een map, geen bestand</source>
        <translation>this is a folder, not a file</translation>
    </message>
    <message>
        <source>geen toestemming om het bestand te lezen</source>
        <translation>no permission to read the file</translation>
    </message>
    <message>
        <source>een deel van het pad is geen map</source>
        <translation>part of the path is not a folder</translation>
    </message>
    <message>
        <source>de bestandsnaam is te lang</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>dit is geen gewoon bestand</source>
        <translation>this is not a regular file</translation>
    </message>
</context>
<context>
    <name>Scala</name>
    <message>
        <source>het bestand is groter dan 1 MB en is geen schaalbestand</source>
        <translation>the file is larger than 1 MB and is not a scale file</translation>
    </message>
    <message>
        <source>het bestand eindigt voor de omschrijving van de schaal</source>
        <translation>the file ends before the description of the scale</translation>
    </message>
    <message>
        <source>het bestand eindigt voor het aantal noten</source>
        <translation>the file ends before the number of notes</translation>
    </message>
    <message>
        <source>het aantal noten moet een geheel getal zijn, niet %1</source>
        <translation>the number of notes must be a whole number, not %1</translation>
    </message>
    <message>
        <source>de schaal heeft %1 noten; een fretverdeling vraagt er 12, met het octaaf als laatste</source>
        <translation>the scale has %1 notes; a fret division needs 12, with the octave last</translation>
    </message>
    <message>
        <source>het bestand eindigt na %1 van de %2 toonhoogten</source>
        <translation>the file ends after %1 of the %2 pitches</translation>
    </message>
    <message>
        <source>toonhoogte verwacht, maar de regel is leeg</source>
        <translation>pitch expected, but the line is empty</translation>
    </message>
    <message>
        <source>geen toonhoogte: %1 (verwacht: cent met een punt, een verhouding a/b of een geheel getal)</source>
        <translation>not a pitch: %1 (expected: cents with a point, a ratio a/b or a whole number)</translation>
    </message>
    <message>
        <source>centwaarde te groot: %1</source>
        <translation>cents value too large: %1</translation>
    </message>
    <message>
        <source>een verhouding heeft geen teken: %1</source>
        <translation>a ratio has no sign: %1</translation>
    </message>
    <message>
        <source>een verhouding heeft maar één schuine streep: %1</source>
        <translation>a ratio has only one slash: %1</translation>
    </message>
    <message>
        <source>getal in de verhouding te groot (hoogstens 18 cijfers): %1</source>
        <translation>number in the ratio too large (at most 18 digits): %1</translation>
    </message>
    <message>
        <source>noemer 0 in de verhouding %1</source>
        <translation>denominator 0 in the ratio %1</translation>
    </message>
    <message>
        <source>verhouding 0 is geen toonhoogte: %1</source>
        <translation>ratio 0 is not a pitch: %1</translation>
    </message>
    <message>
        <source>de laatste toonhoogte moet het octaaf zijn (2/1 of 1200.0), niet %1</source>
        <translation>the last pitch must be the octave (2/1 or 1200.0), not %1</translation>
    </message>
    <message>
        <source>toonhoogte %1 ligt niet boven de open snaar (0 cent); frets moeten oplopen</source>
        <translation>pitch %1 is not above the open string (0 cents); frets must rise</translation>
    </message>
    <message>
        <source>toonhoogte %1 ligt niet boven de vorige; frets moeten oplopen</source>
        <translation>pitch %1 is not above the one before; frets must rise</translation>
    </message>
    <message>
        <source>toonhoogte %1 ligt minder dan een duizendste cent boven de open snaar; zo&apos;n fret krijgt geen eigen plaats</source>
        <translation>pitch %1 is less than a thousandth of a cent above the open string; such a fret gets no place of its own</translation>
    </message>
    <message>
        <source>toonhoogte %1 ligt minder dan een duizendste cent boven de vorige; zo&apos;n fret krijgt geen eigen plaats</source>
        <translation>pitch %1 is less than a thousandth of a cent above the one before; such a fret gets no place of its own</translation>
    </message>
    <message>
        <source>meer toonhoogten dan de %1 aangekondigde</source>
        <translation>more pitches than the %1 announced</translation>
    </message>
    <message>
        <source>de schaal heeft geen noten; een fretverdeling vraagt er minstens 1</source>
        <translation>the scale has no notes; a fret division needs at least 1</translation>
    </message>
    <message>
        <source>Regel %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
</context>
<context>
    <name>ScalaFile</name>
    <message>
        <source>Kan &apos;%1&apos; niet openen: %2</source>
        <translation>Cannot open &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 kan niet gelezen worden: %2</source>
        <translation>%1 cannot be read: %2</translation>
    </message>
    <message>
        <source>--scl: kan &apos;%1&apos; niet lezen</source>
        <translation>--scl: cannot read &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--scl: &apos;%1&apos; is groter dan 1 MB</source>
        <translation>--scl: &apos;%1&apos; is larger than 1 MB</translation>
    </message>
    <message>
        <source>--scl: %1: %2</source>
        <translation>--scl: %1: %2</translation>
    </message>
    <message>
        <source>--scl: &apos;%1&apos; kan niet gelezen worden</source>
        <translation>--scl: &apos;%1&apos; cannot be read</translation>
    </message>
    <message>
        <source>--scl %1: %2</source>
        <translation>--scl %1: %2</translation>
    </message>
</context>
<context>
    <name>SetFile</name>
    <message>
        <source>Het bestand is groter dan 1 MB.</source>
        <translation>The file is larger than 1 MB.</translation>
    </message>
    <message>
        <source>Regel %1, kolom %2: geen geldige UTF-8-tekst.</source>
        <translation>Line %1, column %2: not valid UTF-8 text.</translation>
    </message>
    <message>
        <source>Regel %1, kolom %2: het bestand houdt onverwacht op (afgebroken?).</source>
        <translation>Line %1, column %2: the file ends unexpectedly (cut off?).</translation>
    </message>
    <message>
        <source>Regel %1, kolom %2: ongeldige JSON.</source>
        <translation>Line %1, column %2: invalid JSON.</translation>
    </message>
    <message>
        <source>Het bestand is te diep genest (meer dan %1 niveaus).</source>
        <translation>The file is nested too deeply (more than %1 levels).</translation>
    </message>
    <message>
        <source>Veld &apos;%1&apos; staat twee keer in hetzelfde object.</source>
        <translation>Field &apos;%1&apos; appears twice in the same object.</translation>
    </message>
    <message>
        <source>Een getal in het bestand is te groot.</source>
        <translation>A number in the file is too large.</translation>
    </message>
    <message>
        <source>Het bestand is geen snarenset: verwacht een JSON-object met &quot;format&quot;: &quot;mensurio-set&quot;.</source>
        <translation>The file is not a string set: expected a JSON object with &quot;format&quot;: &quot;mensurio-set&quot;.</translation>
    </message>
    <message>
        <source>Veld &apos;format&apos;: moet &quot;mensurio-set&quot; zijn; dit is geen snarenset.</source>
        <translation>Field &apos;format&apos;: must be &quot;mensurio-set&quot;; this is not a string set.</translation>
    </message>
    <message>
        <source>Veld &apos;version&apos;: versie %1 kan dit programma niet lezen (alleen versie 1 en 2).</source>
        <translation>Field &apos;version&apos;: this program cannot read version %1 (only versions 1 and 2).</translation>
    </message>
    <message>
        <source>Onbekend veld &apos;%1&apos;.</source>
        <translation>Unknown field &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Snaar %1: onbekend veld &apos;%2&apos;.</source>
        <translation>String %1: unknown field &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>%1 ontbreekt.</source>
        <translation>%1 is missing.</translation>
    </message>
    <message>
        <source>veld &apos;%1&apos; of &apos;%2&apos; ontbreekt.</source>
        <translation>field &apos;%1&apos; or &apos;%2&apos; is missing.</translation>
    </message>
    <message>
        <source>Snaar %1: veld &apos;%2&apos; of &apos;%3&apos; ontbreekt.</source>
        <translation>String %1: field &apos;%2&apos; or &apos;%3&apos; is missing.</translation>
    </message>
    <message>
        <source>geef &apos;%1&apos; of &apos;%2&apos;, niet allebei.</source>
        <translation>give &apos;%1&apos; or &apos;%2&apos;, not both.</translation>
    </message>
    <message>
        <source>Snaar %1: geef &apos;%2&apos; of &apos;%3&apos;, niet allebei.</source>
        <translation>String %1: give &apos;%2&apos; or &apos;%3&apos;, not both.</translation>
    </message>
    <message>
        <source>%1: moet een getal zijn.</source>
        <translation>%1: must be a number.</translation>
    </message>
    <message>
        <source>%1: moet een geheel getal zijn.</source>
        <translation>%1: must be a whole number.</translation>
    </message>
    <message>
        <source>%1: moet een tekst zijn.</source>
        <translation>%1: must be a text.</translation>
    </message>
    <message>
        <source>%1: moet een lijst zijn.</source>
        <translation>%1: must be a list.</translation>
    </message>
    <message>
        <source>%1: moet een JSON-object zijn.</source>
        <translation>%1: must be a JSON object.</translation>
    </message>
    <message>
        <source>moet een JSON-object zijn.</source>
        <translation>must be a JSON object.</translation>
    </message>
    <message>
        <source>Snaar %1: moet een JSON-object zijn.</source>
        <translation>String %1: must be a JSON object.</translation>
    </message>
    <message>
        <source>%1: %2 snaren, meer dan %3.</source>
        <translation>%1: %2 strings, more than %3.</translation>
    </message>
    <message>
        <source>%1: meer dan %2 snaren.</source>
        <translation>%1: more than %2 strings.</translation>
    </message>
    <message>
        <source>%1: is leeg.</source>
        <translation>%1: is empty.</translation>
    </message>
    <message>
        <source>%1: geen geldige UTF-8-tekst.</source>
        <translation>%1: not valid UTF-8 text.</translation>
    </message>
    <message>
        <source>%1: bevat een stuurteken.</source>
        <translation>%1: contains a control character.</translation>
    </message>
    <message>
        <source>%1: langer dan %2 tekens.</source>
        <translation>%1: longer than %2 characters.</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is geen noot (voorbeelden: E4, F#2, Bb3).</source>
        <translation>%1: &apos;%2&apos; is not a note (examples: E4, F#2, Bb3).</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is onbekend (staal, nylon, darm, messing of carbon).</source>
        <translation>%1: &apos;%2&apos; is unknown (staal, nylon, darm, messing or carbon).</translation>
    </message>
    <message>
        <source>%1: onbekend materiaal.</source>
        <translation>%1: unknown material.</translation>
    </message>
    <message>
        <source>%1: %2 ligt niet tussen 1 en %3.</source>
        <translation>%1: %2 is not between 1 and %3.</translation>
    </message>
    <message>
        <source>veld &apos;%1&apos; en veld &apos;%2&apos; horen bij verschillende bouwwijzen; geef massief, omwonden of gewicht.</source>
        <translation>field &apos;%1&apos; and field &apos;%2&apos; belong to different builds; give plain, wound or given weight.</translation>
    </message>
    <message>
        <source>Snaar %1: veld &apos;%2&apos; en veld &apos;%3&apos; horen bij verschillende bouwwijzen; geef massief, omwonden of gewicht.</source>
        <translation>String %1: field &apos;%2&apos; and field &apos;%3&apos; belong to different builds; give plain, wound or given weight.</translation>
    </message>
    <message>
        <source>%1: omwinding zonder &apos;core&apos;.</source>
        <translation>%1: wrap without &apos;core&apos;.</translation>
    </message>
    <message>
        <source>%1: %2 lagen; geef 1 tot en met %3 lagen.</source>
        <translation>%1: %2 layers; give 1 to %3 layers.</translation>
    </message>
    <message>
        <source>%1: %2 ligt niet tussen 0 (niet inbegrepen) en 1.</source>
        <translation>%1: %2 is not between 0 (not included) and 1.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is onbekend (%3).</source>
        <translation>%1: &apos;%2&apos; is unknown (%3).</translation>
    </message>
    <message>
        <source>Kan &apos;%1&apos; niet openen: %2</source>
        <translation>Cannot open &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>SetReport</name>
    <message>
        <source>%1 snaar</source>
        <translation>%1 string</translation>
    </message>
    <message>
        <source>%1 snaren</source>
        <translation>%1 strings</translation>
    </message>
    <message>
        <source>eigen</source>
        <translation>own</translation>
    </message>
    <message>
        <source>kern %1 %2</source>
        <translation>core %1 %2</translation>
    </message>
    <message>
        <source> vulling %1</source>
        <translation> fill %1</translation>
    </message>
    <message>
        <source>gegeven %1 lb/in</source>
        <translation>given %1 lb/in</translation>
    </message>
    <message>
        <source>gegeven %1 g/m</source>
        <translation>given %1 g/m</translation>
    </message>
    <message>
        <source>; breekpunt %1 kg</source>
        <translation>; breaking load %1 kg</translation>
    </message>
    <message>
        <source>     Snarenset :  %1</source>
        <translation>     String set:  %1</translation>
    </message>
    <message>
        <source>     Stemtoon  :  a&apos; = %1 Hz</source>
        <translation>     Ref. pitch:  a&apos; = %1 Hz</translation>
    </message>
    <message>
        <source>     Mensuur   :  %1 cm
</source>
        <translation>     Scale len.:  %1 cm
</translation>
    </message>
    <message>
        <source>nr</source>
        <translation>no</translation>
    </message>
    <message>
        <source>toon</source>
        <translation>note</translation>
    </message>
    <message>
        <source>mater.</source>
        <translation>mater.</translation>
    </message>
    <message>
        <source>diameter</source>
        <translation>diameter</translation>
    </message>
    <message>
        <source>breuk</source>
        <translation>break</translation>
    </message>
    <message>
        <source>bouw</source>
        <translation>build</translation>
    </message>
    <message>
        <source>buiten</source>
        <translation>outer</translation>
    </message>
    <message>
        <source>darm</source>
        <translation>gut</translation>
    </message>
    <message>
        <source>  constructie</source>
        <translation>  construction</translation>
    </message>
    <message>
        <source>Totaal</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Gemiddeld</source>
        <translation>Average</translation>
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
        <source>%1 kg  (%2 N), %3</source>
        <translation>%1 kg  (%2 N), %3</translation>
    </message>
    <message>
        <source>%1 kg per snaar</source>
        <translation>%1 kg per string</translation>
    </message>
    <message>
        <source>%1 (grootste / kleinste spanning)</source>
        <translation>%1 (largest / smallest tension)</translation>
    </message>
    <message>
        <source>snaar %1, %2 % van het breekpunt</source>
        <translation>string %1, %2 % of the breaking load</translation>
    </message>
</context>
<context>
    <name>StringReport</name>
    <message>
        <source>     Spanning  :  </source>
        <translation>     Tension   :  </translation>
    </message>
    <message>
        <source>     Breekpunt :  </source>
        <translation>     Breaks at :  </translation>
    </message>
    <message>
        <source>     Belasting :  </source>
        <translation>     Load      :  </translation>
    </message>
    <message>
        <source>     Diameter  :  </source>
        <translation>     Diameter  :  </translation>
    </message>
    <message>
        <source>     Frequentie:  </source>
        <translation>     Frequency :  </translation>
    </message>
    <message>
        <source>     Lengte    :  </source>
        <translation>     Length    :  </translation>
    </message>
    <message>
        <source>     Dichtheid :  </source>
        <translation>     Density   :  </translation>
    </message>
    <message>
        <source>     Modus     :  Spanning

</source>
        <translation>     Mode      :  Tension

</translation>
    </message>
    <message>
        <source>     Modus     :  Diameter

</source>
        <translation>     Mode      :  Diameter

</translation>
    </message>
    <message>
        <source>     Modus     :  Frequentie

</source>
        <translation>     Mode      :  Frequency

</translation>
    </message>
    <message>
        <source>     Modus     :  Lengte

</source>
        <translation>     Mode      :  Length

</translation>
    </message>
    <message>
        <source>     Modus     :  Dichtheid

</source>
        <translation>     Mode      :  Density

</translation>
    </message>
</context>
<context>
    <name>StringSet</name>
    <message>
        <source>Alleen een omwonden snaar heeft een omwindingsdraad</source>
        <translation>Only a wound string has a wrap wire</translation>
    </message>
    <message>
        <source>Geen omwindingsdraad voor deze spanning: de kern en de binnenste lagen zijn al zo zwaar</source>
        <translation>No wrap wire for this tension: the core and the inner layers are already that heavy</translation>
    </message>
    <message>
        <source>Geen omwindingsdraad voor deze spanning</source>
        <translation>No wrap wire for this tension</translation>
    </message>
    <message>
        <source>Veld &apos;%1&apos;</source>
        <translation>Field &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Snaar %1, veld &apos;%2&apos;</source>
        <translation>String %1, field &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Snaar %1: %2</source>
        <translation>String %1: %2</translation>
    </message>
    <message>
        <source>%1: is geen eindig getal.</source>
        <translation>%1: is not a finite number.</translation>
    </message>
    <message>
        <source>%1: %2 ligt niet tussen %3 en %4%5.</source>
        <translation>%1: %2 is not between %3 and %4%5.</translation>
    </message>
    <message>
        <source>%1: %2 ligt niet tussen 1 en %3.</source>
        <translation>%1: %2 is not between 1 and %3.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is geen noot (E4, F#2, Bb3) of frequentie</source>
        <translation>&apos;%1&apos; is not a note (E4, F#2, Bb3) or frequency</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is geen materiaal (staal, nylon, darm, messing, carbon)</source>
        <translation>&apos;%1&apos; is not a material (staal, nylon, darm, messing, carbon)</translation>
    </message>
    <message>
        <source>geef een materiaal of een dichtheid</source>
        <translation>give a material or a density</translation>
    </message>
    <message>
        <source>%1: geef een materiaal of een dichtheid.</source>
        <translation>%1: give a material or a density.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is geen eenheid (mm of inch)</source>
        <translation>&apos;%1&apos; is not a unit (mm or inch)</translation>
    </message>
    <message>
        <source>aantal &apos;%1&apos;: kies 1 tot en met %2</source>
        <translation>count &apos;%1&apos;: choose 1 to %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is geen bouw (massief, omwonden of gewicht)</source>
        <translation>&apos;%1&apos; is not a build (plain, wound or given weight)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is geen materiaal (%3).</source>
        <translation>%1: &apos;%2&apos; is not a material (%3).</translation>
    </message>
    <message>
        <source>%1: %2 ligt niet tussen 0 (niet inbegrepen) en 1.</source>
        <translation>%1: %2 is not between 0 (not included) and 1.</translation>
    </message>
    <message>
        <source>%1: %2 lagen; geef 1 tot en met %3 lagen.</source>
        <translation>%1: %2 layers; give 1 to %3 layers.</translation>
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
        <source>Alleen een massieve snaar krijgt een dikte voor een spanning</source>
        <translation>Only a plain string gets a gauge for a tension</translation>
    </message>
    <message>
        <source>Geen passende dikte voor deze spanning</source>
        <translation>No suitable gauge for this tension</translation>
    </message>
    <message>
        <source>Geen doelspanning</source>
        <translation>No target tension</translation>
    </message>
</context>
<context>
    <name>Temperament</name>
    <message>
        <source>Getempereerd</source>
        <translation>Equal temperament</translation>
    </message>
    <message>
        <source>Dowland/Gerle (1610)</source>
        <translation>Dowland/Gerle (1610)</translation>
    </message>
    <message>
        <source>Pythagoras </source>
        <translation>Pythagorean </translation>
    </message>
    <message>
        <source>Bermudo 1 (1555)</source>
        <translation>Bermudo 1 (1555)</translation>
    </message>
    <message>
        <source>Bermudo 2</source>
        <translation>Bermudo 2</translation>
    </message>
    <message>
        <source>gelijkzwevend: 100 cent per halve toon</source>
        <translation>equal temperament: 100 cents per semitone</translation>
    </message>
    <message>
        <source>Dowland (1610) naar Gerle</source>
        <translation>Dowland (1610) after Gerle</translation>
    </message>
    <message>
        <source>reine kwinten 3:2</source>
        <translation>pure fifths 3:2</translation>
    </message>
    <message>
        <source>Bermudo, Declaración de instrumentos (1555), eerste fretting</source>
        <translation>Bermudo, Declaración de instrumentos (1555), first fretting</translation>
    </message>
    <message>
        <source>Bermudo (1555), tweede fretting</source>
        <translation>Bermudo (1555), second fretting</translation>
    </message>
    <message>
        <source>Middentoon 1/4 komma</source>
        <translation>Meantone 1/4 comma</translation>
    </message>
    <message>
        <source>Pietro Aaron, Toscanello in musica (1523): kwinten een kwart syntonisch komma te klein, reine grote tertsen 5:4; Es tot Gis</source>
        <translation>Pietro Aaron, Toscanello in musica (1523): fifths a quarter of a syntonic comma narrow, pure major thirds 5:4; E flat to G sharp</translation>
    </message>
    <message>
        <source>Middentoon 1/6 komma</source>
        <translation>Meantone 1/6 comma</translation>
    </message>
    <message>
        <source>kwinten een zesde syntonisch komma te klein, zoals in de 18e eeuw aan Gottfried Silbermann toegeschreven; Es tot Gis</source>
        <translation>fifths a sixth of a syntonic comma narrow, as attributed to Gottfried Silbermann in the 18th century; E flat to G sharp</translation>
    </message>
    <message>
        <source>Reine stemming (5-limiet)</source>
        <translation>Just intonation (5-limit)</translation>
    </message>
    <message>
        <source>Gioseffo Zarlino, Le istitutioni harmoniche (1558), chromatisch aangevuld: 16/15, 9/8, 6/5, 5/4, 4/3, 45/32, 3/2, 8/5, 5/3, 9/5, 15/8, 2/1</source>
        <translation>Gioseffo Zarlino, Le istitutioni harmoniche (1558), completed chromatically: 16/15, 9/8, 6/5, 5/4, 4/3, 45/32, 3/2, 8/5, 5/3, 9/5, 15/8, 2/1</translation>
    </message>
    <message>
        <source>Werckmeister III</source>
        <translation>Werckmeister III</translation>
    </message>
    <message>
        <source>Andreas Werckmeister, Musicalische Temperatur (1691): C-G, G-D, D-A en B-Fis een kwart Pythagorees komma te klein, de andere kwinten rein</source>
        <translation>Andreas Werckmeister, Musicalische Temperatur (1691): C-G, G-D, D-A and B-F# a quarter of a Pythagorean comma narrow, the other fifths pure</translation>
    </message>
    <message>
        <source>Vallotti</source>
        <translation>Vallotti</translation>
    </message>
    <message>
        <source>Francesco Antonio Vallotti, Della scienza teorica e pratica della moderna musica (1779): F-C tot E-B een zesde Pythagorees komma te klein, de andere rein</source>
        <translation>Francesco Antonio Vallotti, Della scienza teorica e pratica della moderna musica (1779): F-C to E-B a sixth of a Pythagorean comma narrow, the others pure</translation>
    </message>
    <message>
        <source>%1 gelijke stappen per octaaf</source>
        <translation>%1 equal steps per octave</translation>
    </message>
    <message>
        <source>het octaaf in %1 gelijke stappen</source>
        <translation>the octave in %1 equal steps</translation>
    </message>
</context>
<context>
    <name>TemplatePdf</name>
    <message>
        <source>blad %1 van %2, kolom %3, rij %4</source>
        <translation>sheet %1 of %2, column %3, row %4</translation>
    </message>
    <message>
        <source>Een PDF maken vraagt het lettertypesysteem van Qt (QGuiApplication).</source>
        <translation>Making a PDF needs Qt&apos;s font system (QGuiApplication).</translation>
    </message>
    <message>
        <source>Fretmal</source>
        <translation>Fret template</translation>
    </message>
    <message>
        <source>De PDF kon niet worden opgemaakt.</source>
        <translation>The PDF could not be laid out.</translation>
    </message>
</context>
<context>
    <name>TemplateSvg</name>
    <message>
        <source>Fretmal</source>
        <translation>Fret template</translation>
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
</TS>
