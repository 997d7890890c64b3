<!-- The frame shared by the full-screen backgrounds: a light command column down the left from
     the top, a navy header to its right, the light content area and the navy footer. -->
<defs>
  <linearGradient id="header" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#0B3A68"/>
    <stop offset="1" stop-color="#002B55"/>
  </linearGradient>
  <linearGradient id="footer" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="${NAVY_DEEP}"/>
    <stop offset="1" stop-color="#061A31"/>
  </linearGradient>
</defs>
<rect x="0" y="0" width="850" height="605" fill="${LIGHT}"/>
<rect x="153" y="0" width="697" height="77" fill="url(#header)"/>
<rect x="153" y="77" width="697" height="1" fill="#5E7C9C"/>
<rect x="0" y="0" width="152" height="552" fill="${SIDEBAR}"/>
<rect x="152" y="0" width="1" height="552" fill="#B9C4D0"/>
{{frag/header-drive.frag}}
<path d="M0 552 L148 552 Q152 552 152 556 L152 566 Q152 570 156 570 L850 570 L850 605 L0 605 Z" fill="url(#footer)"/>
<rect x="156" y="570" width="694" height="1" fill="#3B5A7C"/>
