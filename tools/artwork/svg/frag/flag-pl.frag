<rect x="0" y="0" width="28" height="9.5" fill="#F4F4F4"/><rect x="0" y="9.5" width="28" height="9.5" fill="#DC143C"/>
