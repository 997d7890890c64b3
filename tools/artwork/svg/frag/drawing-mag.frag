<!-- A framed drawing of a pulley under a magnifier, in a 30 x 30 box: the part's drawing. -->
<rect x="2.5" y="4.5" width="20" height="17" rx="2" fill="${PAPER}"/>
<circle cx="10.5" cy="13" r="4.6" fill="none" stroke="${LINES}" stroke-width="1.6"/>
<circle cx="10.5" cy="13" r="1.4" fill="${LINES}"/>
<path d="M14.8 11 L19.5 9 M14.8 15 L19.5 17" stroke="${LINES}" stroke-width="1.3" stroke-linecap="round"/>
<circle cx="20" cy="19.5" r="5.6" fill="${BACK}" stroke="${MAG}" stroke-width="2.4"/>
<path d="M24 23.5 L27.5 27" stroke="${MAG}" stroke-width="3.2" stroke-linecap="round"/>
