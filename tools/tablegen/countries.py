# Country codes of the settings dialog (ISO 3166-1 alpha-2), in the order the list shows them.
# Each needs a flag picture "flag/" + code.
COUNTRIES = [
    "KR", "JP", "TW", "CN", "HK", "US", "CA", "GB", "AU", "NZ",
    "DE", "FR", "ES", "IT", "PT", "NL", "BE", "CH", "AT", "SE",
    "NO", "DK", "FI", "IE", "PL", "CZ", "GR", "TR", "RU", "UA",
    "BR", "MX", "AR", "CL", "PE", "CO", "ZA", "EG", "MA", "AE",
    "SA", "IL", "IN", "ID", "MY", "SG", "TH", "VN", "PH", "MO",
]
