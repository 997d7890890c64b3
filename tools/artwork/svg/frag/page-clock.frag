<!-- A page with a clock, in a 24 x 24 box: the year. -->
<path d="M4 3 Q4 2 5 2 L13.5 2 L18 6.5 L18 19 Q18 20 17 20 L5 20 Q4 20 4 19 Z" fill="${PAPER}" stroke="${FG}" stroke-width="1.6" stroke-linejoin="round"/>
<path d="M13.2 2.4 L13.2 6.8 L17.6 6.8" fill="none" stroke="${FG}" stroke-width="1.4" stroke-linejoin="round"/>
<path d="M6.8 8.5 L11 8.5 M6.8 11.5 L10 11.5" stroke="${FG}" stroke-width="1.4" stroke-linecap="round"/>
<circle cx="15.8" cy="16" r="6.6" fill="${FG}"/>
<circle cx="15.8" cy="16" r="4.9" fill="${FACE}"/>
<path d="M15.8 12.9 L15.8 16.2 L18.2 17.4" stroke="${FG}" stroke-width="1.5" stroke-linecap="round" stroke-linejoin="round" fill="none"/>
