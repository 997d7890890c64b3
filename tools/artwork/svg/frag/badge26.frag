<defs>
  <linearGradient id="badgeFill" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="${NAVY_MID}"/>
    <stop offset="1" stop-color="${NAVY}"/>
  </linearGradient>
</defs>
<circle cx="12.5" cy="13.5" r="12.5" fill="#9AA7B6"/>
<circle cx="12.5" cy="12.5" r="12.5" fill="url(#badgeFill)"/>
