<!-- A barcode, in a 36 x 18 box. -->
<g fill="${FG}">
  <rect x="3" y="2" width="2" height="14"/>
  <rect x="6.5" y="2" width="1" height="14"/>
  <rect x="9" y="2" width="3" height="14"/>
  <rect x="13" y="2" width="1" height="14"/>
  <rect x="15.5" y="2" width="2" height="14"/>
  <rect x="19" y="2" width="1" height="14"/>
  <rect x="21" y="2" width="3" height="14"/>
  <rect x="25.5" y="2" width="1" height="14"/>
  <rect x="27.5" y="2" width="2" height="14"/>
  <rect x="31" y="2" width="2" height="14"/>
</g>
