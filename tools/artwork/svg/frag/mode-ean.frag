<!-- A barcode, in a 26 x 26 box: search by EAN. -->
<g fill="${GLYPH}">
  <rect x="5.5" y="7" width="1.6" height="12"/>
  <rect x="8.2" y="7" width="0.9" height="12"/>
  <rect x="10.2" y="7" width="2.2" height="12"/>
  <rect x="13.4" y="7" width="0.9" height="12"/>
  <rect x="15.3" y="7" width="1.6" height="12"/>
  <rect x="17.9" y="7" width="0.9" height="12"/>
  <rect x="19.6" y="7" width="1.6" height="12"/>
</g>
