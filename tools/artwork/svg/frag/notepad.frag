<!-- A note pad with a pencil, in a 24 x 24 box: the notes. -->
<rect x="3.8" y="4" width="13.4" height="16.8" rx="1.2" fill="${PAPER}" stroke="${FG}" stroke-width="1.6"/>
<rect x="3" y="2.2" width="15" height="3.4" rx="1" fill="${FG}"/>
<path d="M6.6 9.4 L14.4 9.4 M6.6 12.6 L14.4 12.6 M6.6 15.8 L11.4 15.8" stroke="${FG}" stroke-width="1.4" stroke-linecap="round"/>
<path d="M14.6 19.4 L21.2 9.4 L23.2 10.8 L16.6 20.8 L14.2 21.6 Z" fill="${FG}"/>
