<!-- A round command badge with a one-pixel shadow under it. -->
<defs>
  <linearGradient id="badgeFill" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="${TOP}"/>
    <stop offset="1" stop-color="${BOTTOM}"/>
  </linearGradient>
</defs>
<circle cx="${C}" cy="${CS}" r="${R}" fill="${SHADOW}"/>
<circle cx="${C}" cy="${C}" r="${R}" fill="url(#badgeFill)"/>
