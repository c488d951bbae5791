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
</context>
</TS>
