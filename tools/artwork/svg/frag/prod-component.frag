<!-- Transmission components: a tensioner, in a 100 x 64 box. -->
<g transform="translate(4 2)">{{frag/tensioner.frag}}</g>
