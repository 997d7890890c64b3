<rect x="0" y="0" width="28" height="6.4" fill="#F4F4F4"/><rect x="0" y="6.4" width="28" height="6.3" fill="#1C3FA8"/><rect x="0" y="12.7" width="28" height="6.3" fill="#D52B1E"/>
