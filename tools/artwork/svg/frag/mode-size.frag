<!-- A dimension line, in a 26 x 26 box: search by size. -->
<path d="M5 8 L5 18 M21 8 L21 18" stroke="${GLYPH}" stroke-width="2" stroke-linecap="round"/>
<path d="M7 13 L19 13" stroke="${GLYPH}" stroke-width="2"/>
<path d="M6.6 13 L10.6 10 L10.6 16 Z M19.4 13 L15.4 10 L15.4 16 Z" fill="${GLYPH}"/>
