<!-- the legend's "i" roundel at the right end of the band -->
<circle cx="516" cy="17.5" r="11" fill="#24507D"/>
<circle cx="516" cy="12.4" r="1.6" fill="#C5D0DC"/>
<path d="M514 15.2 L517.3 15.2 L517.3 21 L518.6 21 L518.6 22.7 L513.8 22.7 L513.8 21 L515.1 21 L515.1 17 L514 17 Z" fill="#C5D0DC"/>
