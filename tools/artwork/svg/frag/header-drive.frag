<!-- A small timing belt drive drawn faintly into the header, left of the list panel:
     crankshaft, camshaft and an idler. -->
<g fill="none" stroke-linejoin="round">
  <path d="M188.48 19.06 L285.13 12.03 A12 12 0 0 1 297.75 26.44 L290.81 59.83 A9 9 0 0 1 281.42 66.98 L188.64 60.96 A21 21 0 0 1 188.48 19.06 Z" stroke="#1F4B78" stroke-width="4"/>
  <path d="M188.73 22.55 L285.38 15.52 A8.5 8.5 0 0 1 294.32 25.73 L287.39 59.12 A5.5 5.5 0 0 1 281.64 63.49 L188.87 57.46 A17.5 17.5 0 0 1 188.73 22.55 Z" stroke="#1F4B78" stroke-width="2" stroke-dasharray="2 2"/>
</g>
<g fill="#0B3459" stroke="#2C5B8B" stroke-width="2">
  <circle cx="190" cy="40" r="15.5"/>
  <circle cx="286" cy="24" r="8"/>
  <circle cx="282" cy="58" r="5"/>
</g>
<circle cx="190" cy="40" r="8" fill="none" stroke="#2C5B8B" stroke-width="2"/>
<g fill="#2C5B8B">
  <circle cx="190" cy="40" r="3"/>
  <circle cx="286" cy="24" r="2.5"/>
  <circle cx="282" cy="58" r="1.6"/>
</g>
