<!-- A timing-belt kit: the belt with its tensioner, in a 100 x 64 box. -->
<path d="M53.27 6.34 L86.25 13.23 A11 11 0 0 1 84.97 34.96 L51.42 37.94 A16 16 0 1 1 53.27 6.34 Z" fill="none" stroke="${BODY}" stroke-width="4"/>
<path d="M52.66 9.28 L85.64 16.17 A8 8 0 0 1 84.71 31.97 L51.15 34.95 A13 13 0 1 1 52.66 9.28 Z" fill="none" stroke="${BODY}" stroke-width="2.4" stroke-dasharray="2 2"/>
<g transform="translate(6 26) scale(0.62)">
  <path d="M44 30 L80 48" stroke="${RING}" stroke-width="16" stroke-linecap="round"/>
  <circle cx="42" cy="29" r="28" fill="${RING}"/>
  {{frag/tensioner.frag}}
</g>
