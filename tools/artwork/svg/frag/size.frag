<!-- A dimension line with end stops, in a 36 x 18 box: the size. -->
<path d="M3 4 L3 14 M33 4 L33 14" stroke="${FG}" stroke-width="2" stroke-linecap="round"/>
<path d="M5.5 9 L30.5 9" stroke="${FG}" stroke-width="2"/>
<path d="M5 9 L10 5.2 L10 12.8 Z M31 9 L26 5.2 L26 12.8 Z" fill="${FG}"/>
