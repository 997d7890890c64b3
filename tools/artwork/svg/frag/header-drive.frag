<!-- A belt drive drawn faintly into the left of the header band. -->
<g fill="none" stroke-linejoin="round">
  <path d="M43.04 13.02 L127.57 10.01 A12 12 0 0 1 128.25 10 L272.23 13 A11 11 0 0 1 276.93 33.83 L214.96 64.88 A20 20 0 0 1 206 67 L44 67 A27 27 0 0 1 43.04 13.02 Z" stroke="#24507D" stroke-width="5"/>
  <path d="M39.74 18.04 L127.49 13.01 A9 9 0 0 1 128.19 13 L272.17 16 A8 8 0 0 1 275.58 31.15 L213.61 62.2 A17 17 0 0 1 205.79 64 L40.73 62 A22 22 0 0 1 39.74 18.04 Z" stroke="#24507D" stroke-width="2" stroke-dasharray="2 2"/>
</g>
<g fill="#0C3560" stroke="#2F5E8E" stroke-width="2">
  <circle cx="44" cy="40" r="21"/>
  <circle cx="128" cy="22" r="8"/>
  <circle cx="272" cy="24" r="7"/>
  <circle cx="206" cy="47" r="16"/>
</g>
<g fill="none" stroke="#2F5E8E" stroke-width="2">
  <circle cx="44" cy="40" r="12"/>
  <circle cx="206" cy="47" r="8"/>
</g>
<g fill="#2F5E8E">
  <circle cx="44" cy="40" r="4"/>
  <circle cx="128" cy="22" r="2.5"/>
  <circle cx="272" cy="24" r="2.5"/>
  <circle cx="206" cy="47" r="3"/>
</g>
<!-- the tensioner pressing on the lower run -->
<path d="M150 44 L166 52" stroke="#2F5E8E" stroke-width="5" stroke-linecap="round"/>
<circle cx="150" cy="55" r="8" fill="#0C3560" stroke="#2F5E8E" stroke-width="2"/>
<circle cx="150" cy="55" r="2.5" fill="#2F5E8E"/>
