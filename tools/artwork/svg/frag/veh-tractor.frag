<!-- Farm tractor, side view, bonnet to the right; 100 x 50 box. -->
<path d="M22 30 L22 8 Q22 4 26 4 L52 4 Q56 4 56 8 L56 21 L88 21 Q93 21 93 26 L93 33 Q93 35 91 35 L50 35 L22 35 Z" fill="${BODY}"/>
<rect x="19" y="2" width="40" height="4" rx="1.5" fill="${BODY}"/>
<rect x="72" y="9" width="4" height="12" rx="1" fill="${BODY}"/>
<path d="M27 9 L50 9 L50 24 L27 24 Z" fill="${GLASS}"/>
<rect x="60" y="24.5" width="28" height="1.6" fill="${GLASS}"/>
<circle cx="33" cy="35" r="14" fill="${WHEEL}"/>
<circle cx="33" cy="35" r="6" fill="${HUB}"/>
<circle cx="82" cy="40" r="9" fill="${WHEEL}"/>
<circle cx="82" cy="40" r="3.8" fill="${HUB}"/>
