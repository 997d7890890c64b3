<!-- A water pump seen from the front, in a 40 x 40 box. -->
<rect x="26" y="15" width="13" height="9" rx="2" fill="${BODY}"/>
<rect x="35" y="13.5" width="4" height="12" rx="1.5" fill="${BODY}"/>
<circle cx="20" cy="4.5" r="4.5" fill="${BODY}"/>
<circle cx="6.5" cy="28" r="4.5" fill="${BODY}"/>
<circle cx="33.5" cy="28" r="4.5" fill="${BODY}"/>
<circle cx="20" cy="20" r="15" fill="${BODY}"/>
<circle cx="20" cy="4.5" r="1.6" fill="${GLASS}"/>
<circle cx="6.5" cy="28" r="1.6" fill="${GLASS}"/>
<circle cx="33.5" cy="28" r="1.6" fill="${GLASS}"/>
<circle cx="20" cy="20" r="9" fill="${GLASS}"/>
<circle cx="20" cy="20" r="5" fill="${BODY}"/>
<g fill="${GLASS}">
  <circle cx="20" cy="20" r="1.5"/>
</g>
