<!-- Car, side view, front to the right; drawn in a 100 x 50 box. -->
<path d="M6 38 L4 33 Q3 27 9 26 L23 23.5 L33 12 Q35 10 38 10 L61 10 Q64 10 66 12 L76 22.5 L89 24.5 Q96 25.5 96 31 L96 35 Q96 38 93 38 L86.5 38 A10.5 10.5 0 0 0 65.5 38 L34.5 38 A10.5 10.5 0 0 0 13.5 38 Z" fill="${BODY}"/>
<path d="M36.5 14 L47 14 L47 22.5 L28.5 23 Z M50.5 14 L60.5 14 Q62 14 63 15 L70.5 22.5 L50.5 22.5 Z" fill="${GLASS}"/>
<rect x="90" y="27" width="5" height="3" rx="1" fill="${GLASS}"/>
<circle cx="24" cy="38" r="8" fill="${WHEEL}"/>
<circle cx="76" cy="38" r="8" fill="${WHEEL}"/>
<circle cx="24" cy="38" r="3.5" fill="${HUB}"/>
<circle cx="76" cy="38" r="3.5" fill="${HUB}"/>
