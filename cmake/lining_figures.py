"""Usage: lining_figures.py FONT. Makes the font's digits its lining ones, in place.

Vollkorn's ordinary digits are old-style, so a health of 50 would read "5o". The lining ones are reached through an
OpenType feature, which neither the game's text renderer nor rsvg-convert applies.
"""
import sys

from fontTools.ttLib import TTFont

font = TTFont(sys.argv[1], recalcTimestamp=False)
features = [r.Feature for r in font["GSUB"].table.FeatureList.FeatureRecord if r.FeatureTag == "lnum"]
lining = {}
for index in features[0].LookupListIndex:
    for table in font["GSUB"].table.LookupList.Lookup[index].SubTable:
        lining.update(table.mapping)
for table in font["cmap"].tables:
    table.cmap = {code: lining.get(glyph, glyph) for code, glyph in table.cmap.items()}
font.save(sys.argv[1])
