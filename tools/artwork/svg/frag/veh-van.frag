<!-- Light commercial van, side view, front to the right; 100 x 50 box. -->
<path d="M4 38 L4 11 Q4 7 8 7 L63 7 Q67 7 69 9.5 L80 20.5 L91 23 Q96 24.5 96 30 L96 35 Q96 38 93 38 L86.5 38 A10.5 10.5 0 0 0 65.5 38 L34.5 38 A10.5 10.5 0 0 0 13.5 38 Z" fill="${BODY}"/>
<path d="M63 11 L66 11 Q67.5 11 68.5 12.2 L77 21.5 L63 21.5 Z" fill="${GLASS}"/>
<rect x="8" y="11" width="26" height="10.5" rx="1.5" fill="${GLASS}"/>
<rect x="57.5" y="11" width="1.6" height="24" fill="${GLASS}"/>
<rect x="90" y="26.5" width="5" height="3" rx="1" fill="${GLASS}"/>
<circle cx="24" cy="38" r="8" fill="${WHEEL}"/>
<circle cx="76" cy="38" r="8" fill="${WHEEL}"/>
<circle cx="24" cy="38" r="3.5" fill="${HUB}"/>
<circle cx="76" cy="38" r="3.5" fill="${HUB}"/>
