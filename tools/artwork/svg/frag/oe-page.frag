<!-- A page under a magnifier, in a 30 x 30 box: original-equipment references. -->
<path d="M5 3.5 Q5 2.5 6 2.5 L16 2.5 L21 7.5 L21 25.5 Q21 26.5 20 26.5 L6 26.5 Q5 26.5 5 25.5 Z" fill="${PAPER}"/>
<path d="M16 2.5 L16 7.5 L21 7.5" fill="${FOLD}"/>
<path d="M8 11 L17 11 M8 14.5 L14 14.5 M8 18 L12 18" stroke="${LINES}" stroke-width="1.6" stroke-linecap="round"/>
<circle cx="19" cy="18.5" r="5.6" fill="none" stroke="${MAG}" stroke-width="2.4"/>
<path d="M23 22.5 L27 26.5" stroke="${MAG}" stroke-width="3.2" stroke-linecap="round"/>
