<!-- Stacked windows, in a 33 x 19 box: the row is a kit, go to the kit screen. -->
<rect x="11" y="1.5" width="16" height="11" rx="1.5" fill="${PAPER}" stroke="${FG}" stroke-width="1.4"/>
<rect x="11" y="1.5" width="16" height="3" rx="1.2" fill="${FG}"/>
<rect x="6" y="6.5" width="16" height="11" rx="1.5" fill="${PAPER}" stroke="${FG}" stroke-width="1.4"/>
<rect x="6" y="6.5" width="16" height="3" rx="1.2" fill="${FG}"/>
<path d="M9 12.5 L19 12.5 M9 15 L16 15" stroke="${FG}" stroke-width="1.1" stroke-linecap="round"/>
