<!-- Two opposed arrows, in a 26 x 26 box: search by cross reference. -->
<path d="M6 9.5 L17.5 9.5 M20 16.5 L8.5 16.5" stroke="${GLYPH}" stroke-width="2" stroke-linecap="round"/>
<path d="M15.5 5.8 L20.5 9.5 L15.5 13.2 Z M10.5 12.8 L5.5 16.5 L10.5 20.2 Z" fill="${GLYPH}" stroke="${GLYPH}" stroke-width="1" stroke-linejoin="round"/>
