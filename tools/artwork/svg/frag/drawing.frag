<!-- A framed technical drawing of a pulley, in a 28 x 24 box: a drawing exists. -->
<rect x="3" y="3" width="22" height="18" rx="1.5" fill="${PAPER}" stroke="${FG}" stroke-width="2"/>
<circle cx="12" cy="12" r="5" fill="none" stroke="${FG}" stroke-width="1.5"/>
<circle cx="12" cy="12" r="1.5" fill="${FG}"/>
<path d="M16.5 9.5 L22 7 M16.5 14.5 L22 17" stroke="${FG}" stroke-width="1.2" stroke-linecap="round"/>
