<!-- Scooter, side view, front to the right; 100 x 50 box. -->
<path d="M12 36 Q11 25 22 22 L44 20 Q50 20 50 25 L50 32 L66 32 L71 12 L68 11 Q66 10.5 66.5 8.5 L67 7 L79 7 Q81 7 80.5 9 L80 11 L76 12 L71 31 Q69 38 62 38 L30 38 Q27 28 20 29 Q14 30 14 37 Z" fill="${BODY}"/>
<path d="M20 17 Q20 14 24 14 L42 14 Q46 14 46 17 L46 19.5 L20 20.5 Z" fill="${BODY}"/>
<path d="M73 14 L80 38" stroke="${BODY}" stroke-width="4" stroke-linecap="round"/>
<rect x="76" y="13" width="6" height="3" rx="1.2" fill="${GLASS}"/>
<circle cx="22" cy="39" r="8" fill="${WHEEL}"/>
<circle cx="80" cy="39" r="8" fill="${WHEEL}"/>
<circle cx="22" cy="39" r="3.4" fill="${HUB}"/>
<circle cx="80" cy="39" r="3.4" fill="${HUB}"/>
