<!-- Bus, side view, front to the right; 100 x 50 box. -->
<path d="M3 38 L3 9 Q3 5 7 5 L91 5 Q96 5 96.5 10 L97 34 Q97 38 93 38 L86 38 A9.5 9.5 0 0 0 67 38 L31 38 A9.5 9.5 0 0 0 12 38 Z" fill="${BODY}"/>
<g fill="${GLASS}">
  <rect x="7" y="9" width="11" height="11" rx="1.5"/>
  <rect x="21" y="9" width="11" height="11" rx="1.5"/>
  <rect x="35" y="9" width="11" height="11" rx="1.5"/>
  <rect x="49" y="9" width="11" height="11" rx="1.5"/>
  <rect x="63" y="9" width="11" height="11" rx="1.5"/>
  <rect x="78" y="9" width="8" height="22" rx="1.5"/>
  <rect x="89" y="9" width="5" height="14" rx="1.5"/>
  <rect x="3" y="25" width="73" height="1.6"/>
</g>
<circle cx="21.5" cy="38" r="7.5" fill="${WHEEL}"/>
<circle cx="76.5" cy="38" r="7.5" fill="${WHEEL}"/>
<circle cx="21.5" cy="38" r="3.2" fill="${HUB}"/>
<circle cx="76.5" cy="38" r="3.2" fill="${HUB}"/>
