<rect x="0" y="0" width="9.4" height="19" fill="#1F4FA8"/><rect x="9.4" y="0" width="9.3" height="19" fill="#F4F4F4"/><rect x="18.7" y="0" width="9.3" height="19" fill="#D52B1E"/>
