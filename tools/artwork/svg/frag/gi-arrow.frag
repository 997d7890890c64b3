<!-- An arrow, in a 33 x 19 box: go to this row's own screen. -->
<path d="M7.5 7.2 L16.5 7.2 L16.5 3.6 L25.5 9.5 L16.5 15.4 L16.5 11.8 L7.5 11.8 Q6.5 11.8 6.5 10.8 L6.5 8.2 Q6.5 7.2 7.5 7.2 Z" fill="${FG}" stroke="${EDGE}" stroke-width="1" stroke-linejoin="round"/>
