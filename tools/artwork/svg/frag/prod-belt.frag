<!-- A toothed timing belt round two pulleys, in a 100 x 64 box: belts. -->
<circle cx="30" cy="32" r="16" fill="none" stroke="${FAINT}" stroke-width="2"/>
<circle cx="30" cy="32" r="5" fill="${FAINT}"/>
<circle cx="76" cy="32" r="10" fill="none" stroke="${FAINT}" stroke-width="2"/>
<circle cx="76" cy="32" r="3.5" fill="${FAINT}"/>
<path d="M33 9.2 L78.22 15.15 A17 17 0 0 1 78.22 48.85 L33 54.8 A23 23 0 1 1 33 9.2 Z" fill="none" stroke="${BODY}" stroke-width="5"/>
<path d="M32.54 12.67 L77.76 18.62 A13.5 13.5 0 0 1 77.76 45.38 L32.54 51.33 A19.5 19.5 0 1 1 32.54 12.67 Z" fill="none" stroke="${BODY}" stroke-width="3" stroke-dasharray="2.4 2.2"/>
