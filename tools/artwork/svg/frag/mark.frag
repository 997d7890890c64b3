<!-- The catalogue's mark: a P made of a pulley and its belt, in a 30 x 40 box. -->
<path d="M6 38 L6 13 A11 11 0 0 1 17 2 A11 11 0 0 1 17 24 L11 24" fill="none" stroke="${FG}" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>
<circle cx="17" cy="13" r="6" fill="none" stroke="${FG2}" stroke-width="2"/>
<circle cx="17" cy="13" r="2" fill="${FG2}"/>
