<!-- A tensioner: a pulley on a pivoting arm, in a 100 x 64 box. -->
<path d="M44 30 L80 48" stroke="${BODY}" stroke-width="10" stroke-linecap="round"/>
<circle cx="80" cy="48" r="8" fill="${BODY}"/>
<circle cx="80" cy="48" r="3.5" fill="${GLASS}"/>
<circle cx="42" cy="29" r="24" fill="${BODY}"/>
<circle cx="42" cy="29" r="18.5" fill="none" stroke="${GLASS}" stroke-width="2"/>
<circle cx="42" cy="29" r="10" fill="${GLASS}"/>
<circle cx="42" cy="29" r="5.5" fill="${BODY}"/>
<circle cx="42" cy="29" r="2" fill="${GLASS}"/>
