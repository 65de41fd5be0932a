<?xml version="1.0" encoding="UTF-8"?>
<!-- The bookings of an account statement as an HTML page with the balances before and after. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:output method="html" encoding="windows-1252" indent="no"/>

<xsl:template match="/">
<html>
<head><title>Kontoauszüge</title></head>
<body style="font-family: Tahoma; font-size: 10pt">
<h3><xsl:value-of select="*/@AppName"/> - Kontoauszüge</h3>
<p><b><xsl:value-of select="*/@Info"/></b></p>
<hr/>
<table border="1" cellspacing="0" cellpadding="3">
<tr style="background-color: whitesmoke"><th>Buchung</th><th>Wertstellung</th><th>Name</th><th>Verwendungszweck</th><th>Umsatz</th></tr>
<xsl:for-each select="/TRANSACTIONS/TRANSACTION">
<tr>
<xsl:if test="position() mod 2 = 0"><xsl:attribute name="style">background-color: snow</xsl:attribute></xsl:if>
<td><xsl:value-of select="@Buchung"/></td>
<td><xsl:value-of select="@Wertstellung"/></td>
<td><xsl:value-of select="SENDER/ADDRESS/NAME"/></td>
<td><xsl:for-each select="PURPOSE/TEXT[. != '']"><xsl:if test="position() &gt; 1"><br/></xsl:if><xsl:value-of select="."/></xsl:for-each></td>
<td align="right"><xsl:value-of select="@Betrag"/></td>
</tr>
</xsl:for-each>
</table>
<hr/>
<p>Anzahl Umsätze: <xsl:value-of select="count(/TRANSACTIONS/TRANSACTION)"/> / Kontostand alt: <xsl:value-of select="*/@SaldoAlt"/> / Kontostand neu: <xsl:value-of select="*/@SaldoNeu"/> / Differenz: <xsl:value-of select="*/@Differenz"/></p>
</body>
</html>
</xsl:template>

</xsl:stylesheet>
