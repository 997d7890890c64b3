<!-- A shopping trolley in a 32 x 32 box. -->
<path d="M6.5 9 L9.5 9 L12.6 20.2 L23 20.2" stroke="${GLYPH}" stroke-width="2" stroke-linecap="round" stroke-linejoin="round" fill="none"/>
<path d="M10.6 11.4 L24.8 11.4 Q25.6 11.4 25.4 12.2 L23.9 17.2 Q23.7 17.9 23 17.9 L12.5 17.9 Z" fill="${GLYPH}"/>
<circle cx="13.6" cy="23.4" r="1.9" fill="${GLYPH}"/>
<circle cx="21.8" cy="23.4" r="1.9" fill="${GLYPH}"/>
