<!-- A kit with water pump: belt, tensioner and pump, in a 100 x 64 box. -->
<path d="M40.82 4.02 L74.59 6.02 A10 10 0 0 1 75.76 25.84 L42.46 31.78 A14 14 0 1 1 40.82 4.02 Z" fill="none" stroke="${BODY}" stroke-width="4"/>
<path d="M40.68 6.52 L74.44 8.51 A7.5 7.5 0 0 1 75.32 23.38 L42.02 29.32 A11.5 11.5 0 1 1 40.68 6.52 Z" fill="none" stroke="${BODY}" stroke-width="2.4" stroke-dasharray="2 2"/>
<g transform="translate(2 28) scale(0.52)">
  <path d="M44 30 L80 48" stroke="${RING}" stroke-width="18" stroke-linecap="round"/>
  <circle cx="42" cy="29" r="30" fill="${RING}"/>
  {{frag/tensioner.frag}}
</g>
<g transform="translate(58 26) scale(0.92)">
  <circle cx="20" cy="20" r="19" fill="${RING}"/>
  <circle cx="20" cy="4.5" r="7" fill="${RING}"/>
  <circle cx="6.5" cy="28" r="7" fill="${RING}"/>
  <circle cx="33.5" cy="28" r="7" fill="${RING}"/>
  <rect x="24" y="12.5" width="17.5" height="14" rx="3" fill="${RING}"/>
  {{frag/pump.frag}}
</g>
