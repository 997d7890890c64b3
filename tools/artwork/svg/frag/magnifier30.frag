<!-- A magnifying glass in a 30 x 30 box; what the lens holds is drawn over it. -->
<path d="M18.6 18.6 L26.4 26.4" stroke="${SHADE}" stroke-width="5.4" stroke-linecap="round"/>
<path d="M18.6 18.6 L26 26" stroke="${FG}" stroke-width="4" stroke-linecap="round"/>
<circle cx="12.2" cy="12.2" r="10" fill="${FG}"/>
<circle cx="12.2" cy="12.2" r="7.6" fill="${LENS}"/>
