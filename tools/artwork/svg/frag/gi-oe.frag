<!-- A page under a magnifying glass, in a 33 x 19 box: original-equipment references. -->
<path d="M8 2.5 L16.5 2.5 L20 6 L20 16.5 L8 16.5 Z" fill="${PAPER}" stroke="${FG}" stroke-width="1.4" stroke-linejoin="round"/>
<path d="M10.3 7 L15.5 7 M10.3 9.6 L14 9.6 M10.3 12.2 L13 12.2" stroke="${FG}" stroke-width="1.2" stroke-linecap="round"/>
<circle cx="20.2" cy="10.6" r="4.2" fill="${LENS}" stroke="${FG}" stroke-width="2"/>
<path d="M23.3 13.7 L26.6 17" stroke="${FG}" stroke-width="2.6" stroke-linecap="round"/>
