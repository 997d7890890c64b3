<!-- A window showing a drawing, in a 33 x 19 box: a drawing exists. -->
<rect x="7" y="2.5" width="19" height="14" rx="1.5" fill="${PAPER}" stroke="${FG}" stroke-width="1.4"/>
<rect x="7" y="2.5" width="19" height="3.6" rx="1.2" fill="${FG}"/>
<circle cx="14" cy="11.4" r="3.2" fill="none" stroke="${FG}" stroke-width="1.3"/>
<circle cx="14" cy="11.4" r="1" fill="${FG}"/>
<path d="M17.5 9.8 L22.5 8.6 M17.5 13 L22.5 14.2" stroke="${FG}" stroke-width="1.1" stroke-linecap="round"/>
