<!-- A timing belt drive drawn faintly into the left of the header band: crankshaft, water
     pump, camshaft and an idler under the lower run. -->
<g fill="none" stroke-linejoin="round">
  <path d="M44.15 17.07 L139.11 10.03 A12 12 0 0 1 140.29 10 L262.52 13.01 A21 21 0 0 1 265.61 54.69 L161.2 72.9 A7 7 0 0 1 159.63 72.99 L44.69 66.97 A25 25 0 0 1 44.15 17.07 Z" stroke="#1F4B78" stroke-width="4"/>
  <path d="M44.41 20.56 L139.37 13.52 A8.5 8.5 0 0 1 140.21 13.5 L262.43 16.51 A17.5 17.5 0 0 1 265.01 51.24 L160.6 69.45 A3.5 3.5 0 0 1 159.82 69.5 L44.87 63.47 A21.5 21.5 0 0 1 44.41 20.56 Z" stroke="#1F4B78" stroke-width="2" stroke-dasharray="2 2"/>
</g>
<g fill="#0B3459" stroke="#2C5B8B" stroke-width="2">
  <circle cx="46" cy="42" r="19.5"/>
  <circle cx="140" cy="22" r="8"/>
  <circle cx="262" cy="34" r="16"/>
  <circle cx="160" cy="66" r="4"/>
</g>
<g fill="none" stroke="#2C5B8B" stroke-width="2">
  <circle cx="46" cy="42" r="10"/>
  <circle cx="262" cy="34" r="8.5"/>
</g>
<g fill="#2C5B8B">
  <circle cx="46" cy="42" r="3.5"/>
  <circle cx="140" cy="22" r="2.5"/>
  <circle cx="262" cy="34" r="3"/>
  <circle cx="46" cy="27" r="1.5"/><circle cx="59" cy="49.5" r="1.5"/><circle cx="33" cy="49.5" r="1.5"/>
  <circle cx="262" cy="23" r="1.3"/><circle cx="271.5" cy="39.5" r="1.3"/><circle cx="252.5" cy="39.5" r="1.3"/>
</g>
