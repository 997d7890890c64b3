<rect x="0" y="0" width="28" height="19" fill="#173A8F"/>
<path d="M0 0 L3.8 0 L28 16.4 L28 19 L24.2 19 L0 2.6 Z M28 0 L28 2.6 L3.8 19 L0 19 L0 16.4 L24.2 0 Z" fill="#F4F4F4"/>
<path d="M0 0 L1.3 0 L11 6.6 L9.7 6.6 Z M28 19 L26.7 19 L17 12.4 L18.3 12.4 Z M28 0 L28 0.9 L18.3 7.5 L16.9 7.5 Z M0 19 L0 18.1 L9.7 11.5 L11.1 11.5 Z" fill="#CF142B"/>
<rect x="11" y="0" width="6" height="19" fill="#F4F4F4"/><rect x="0" y="6.5" width="28" height="6" fill="#F4F4F4"/>
<rect x="12.2" y="0" width="3.6" height="19" fill="#CF142B"/><rect x="0" y="7.7" width="28" height="3.6" fill="#CF142B"/>
