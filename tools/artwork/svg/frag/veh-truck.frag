<!-- Truck with a box body, side view, cab to the right; 100 x 50 box. -->
<rect x="2" y="4" width="63" height="27" rx="2" fill="${BODY}"/>
<rect x="2" y="31" width="94" height="5" fill="${BODY}"/>
<path d="M68 36 L68 12 Q68 8 72 8 L84 8 Q87 8 88.5 11 L94.5 23 Q96.5 25.5 96.5 29 L96.5 36 Z" fill="${BODY}"/>
<path d="M72 12 L84 12 Q85 12 85.7 13.2 L90 22 L72 22 Z" fill="${GLASS}"/>
<rect x="6" y="8" width="55" height="1.6" fill="${GLASS}"/>
<rect x="91" y="26" width="5" height="3" rx="1" fill="${GLASS}"/>
<g fill="${WHEEL}">
  <circle cx="15" cy="39" r="7"/>
  <circle cx="31" cy="39" r="7"/>
  <circle cx="82" cy="39" r="7"/>
</g>
<g fill="${HUB}">
  <circle cx="15" cy="39" r="3"/>
  <circle cx="31" cy="39" r="3"/>
  <circle cx="82" cy="39" r="3"/>
</g>
