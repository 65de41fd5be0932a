<?xml version="1.0" encoding="UTF-8"?>
<!-- The bookings of an account statement as an HTML page with the balances before and after. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:output method="html" encoding="windows-1252" indent="no"/>
<xsl:decimal-format name="de" decimal-separator="," grouping-separator="."/>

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
<td><xsl:apply-templates select="DATE_CREATION/DATE"/></td>
<td><xsl:apply-templates select="DATE_EXECUTED/DATE"/></td>
<td><xsl:value-of select="SENDER/ADDRESS/NAME"/></td>
<td><xsl:for-each select="PURPOSE/TEXT[. != '']"><xsl:if test="position() &gt; 1"><br/></xsl:if><xsl:value-of select="."/></xsl:for-each></td>
<td align="right"><xsl:call-template name="betrag"><xsl:with-param name="knoten" select="AMOUNT/VALUE"/></xsl:call-template></td>
</tr>
</xsl:for-each>
</table>
<hr/>
<p>Anzahl Umsätze: <xsl:value-of select="count(/TRANSACTIONS/TRANSACTION)"/> / Kontostand alt: <xsl:call-template name="betrag"><xsl:with-param name="knoten" select="/TRANSACTIONS/OLD_BALANCE/VALUE"/></xsl:call-template> / Kontostand neu: <xsl:call-template name="betrag"><xsl:with-param name="knoten" select="/TRANSACTIONS/NEW_BALANCE/VALUE"/></xsl:call-template> / Differenz: <xsl:call-template name="euro"><xsl:with-param name="wert" select="*/@Diff"/></xsl:call-template></p>
</body>
</html>
</xsl:template>

<xsl:template match="DATE"><xsl:value-of select="@DAY"/>.<xsl:value-of select="@MONTH"/>.<xsl:value-of select="@YEAR"/></xsl:template>

<!-- A VALUE node as a number: decimal point or comma, sign from PREFIX. -->
<xsl:template match="VALUE" mode="zahl">
<xsl:variable name="text" select="normalize-space(.)"/>
<xsl:variable name="zahl">
<xsl:choose>
<xsl:when test="contains($text, ',')"><xsl:value-of select="translate(translate($text, '.', ''), ',', '.')"/></xsl:when>
<xsl:otherwise><xsl:value-of select="$text"/></xsl:otherwise>
</xsl:choose>
</xsl:variable>
<xsl:choose>
<xsl:when test="string(number($zahl)) = 'NaN'">0</xsl:when>
<xsl:when test="@PREFIX = '-'"><xsl:value-of select="-number($zahl)"/></xsl:when>
<xsl:otherwise><xsl:value-of select="number($zahl)"/></xsl:otherwise>
</xsl:choose>
</xsl:template>

<xsl:template name="euro"><xsl:param name="wert"/><xsl:choose><xsl:when test="string(number($wert)) = 'NaN'">0,00</xsl:when><xsl:otherwise><xsl:value-of select="format-number(number($wert), '#.##0,00', 'de')"/></xsl:otherwise></xsl:choose> EUR</xsl:template>

<xsl:template name="betrag"><xsl:param name="knoten"/><xsl:call-template name="euro"><xsl:with-param name="wert"><xsl:apply-templates select="$knoten" mode="zahl"/></xsl:with-param></xsl:call-template></xsl:template>

</xsl:stylesheet>
